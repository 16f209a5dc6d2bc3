// The battle hall: the hall pages of both cities and the application pages, each showing its
// application form to a character of the right level and a refusal text to any other.
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

// Router commands `poedinki`, `poedinkicap`, `zayavka`, `zayavkacap`, `zayavkadog`,
// `zayavkanov`, `zayavkanovcap`, `zayavkagroup`, `zayavkagroupcap`.
std::span<const CommandEntry> application_commands();

}  // namespace rg
