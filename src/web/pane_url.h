// How pane URLs travel between the browser and the routers: the command text taken from the raw
// request target, the "about:" links of a page turned into pane URLs, and a command URL written
// back into a Location header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace rg {

// The pane names as the shell and the URLs spell them ("wb", "wb2", "wb3", "wb1").
std::string_view pane_name(Pane pane);
// The pane a name names, or nothing for any other text.
std::optional<Pane> pane_from_name(std::string_view name);

// The command text after "/p/<pane>/" as the original browser control delivered it:
// percent-escapes are decoded to their bytes, except that "%20" stays "%20"; an escape that is
// not "%" followed by two hex digits stays as written. "?" and what follows it are kept.
std::string decode_pane_rest(std::string_view raw);

// Whether the raw text after "/p/<pane>/" names a file of the game folder (a relative URL such
// as "ItImages/green.gif") rather than a command: its text before the first "=" has a "/".
bool is_pane_file_request(std::string_view raw_rest);

// Rewrites every URL of a page that starts with "about:" right after a quote or "=" to the
// pane's own URL "/p/<pane>/" + rest; "about:blank" and prose are left alone.
std::string rewrite_about_urls(std::string_view html, std::string_view pane);

// The pane URL of a command URL ("about:x=a b;" -> "/p/wb/x=a%20b;"), escaped so that
// decode_pane_rest gives back the command text (a space comes back as "%20", as a browser
// delivers it). Nothing when the URL is not an "about:" URL.
std::optional<std::string> pane_location(std::string_view pane, std::string_view command_url);

// Percent-encodes every byte of one path segment that is not unreserved.
std::string encode_path_segment(std::string_view segment);

}  // namespace rg
