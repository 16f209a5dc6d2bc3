#include "system/tray.h"

namespace rg {

// The shell page draws the icon's stand-in itself (StatusNotifierItem is left to a later day).
struct TrayIcon::State {};

std::unique_ptr<TrayIcon> TrayIcon::create(Choices) {
    return nullptr;
}

TrayIcon::TrayIcon(std::unique_ptr<State> state) : state_(std::move(state)) {}
TrayIcon::~TrayIcon() = default;
void TrayIcon::add() {}
void TrayIcon::remove() {}
bool TrayIcon::shown() const {
    return false;
}

}  // namespace rg
