// The notification-area icon of the game (tray_windows.cpp): the program's icon with the tip
// "Zarvik by Velmar" and the pop-up menu "Показать", "-", "Выход". It lives on a hidden window
// of a thread of its own, which runs that window's messages; the menu's choices are handed to
// the callbacks on that thread. Systems without such an icon (tray_posix.cpp: the page's own
// stand-in is the icon there) make none.
#pragma once

#include <functional>
#include <memory>

namespace rg {

class TrayIcon {
  public:
    struct Choices {
        std::function<void()> show;  // a left click on the icon, or "Показать"
        std::function<void()> exit;  // "Выход"
    };
    // Nothing when this system has no notification area for it.
    static std::unique_ptr<TrayIcon> create(Choices choices);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // The icon appears (once, however often this is called) or goes; any thread.
    void add();
    void remove();
    bool shown() const;

    struct State;

  private:
    explicit TrayIcon(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// The texts of the pop-up menu, in order ("-" a separator), and the icon's tip.
inline constexpr const char* kTrayMenu[] = {"Показать", "-", "Выход"};
inline constexpr const char* kTrayTip = "Zarvik by Velmar";

}  // namespace rg
