// The notification-area icon on Windows (under Wine here, on a display of its own): its hidden
// window hears the icon's mouse messages, its pop-up menu offers "Показать" and "Выход", and each
// choice (and a left click) reaches the game.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "system/tray.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

using namespace std::chrono_literals;

constexpr UINT kCallback = WM_USER + 100;

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

struct Counts {
    std::atomic<int> show{0};
    std::atomic<int> exit{0};
};

std::unique_ptr<TrayIcon> icon_counting(Counts& c) {
    return TrayIcon::create({[&c] { ++c.show; }, [&c] { ++c.exit; }});
}

// The open pop-up menu's window, or null.
HWND open_menu() {
    HWND w = ::FindWindowW(L"#32768", nullptr);
    return w && ::IsWindowVisible(w) ? w : nullptr;
}

std::wstring item_text(HMENU menu, UINT pos) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING;
    wchar_t buf[64] = {};
    info.dwTypeData = buf;
    info.cch = 63;
    if (!::GetMenuItemInfoW(menu, pos, TRUE, &info)) return L"?";
    if (info.fType & MFT_SEPARATOR) return L"-";
    return buf;
}

// Right-clicks the icon, checks the menu and picks its entry at `position` with the keyboard.
void choose(HWND tray, UINT position) {
    ASSERT_TRUE(::PostMessageW(tray, kCallback, 100, WM_RBUTTONDOWN));
    HWND menu_window = nullptr;
    ASSERT_TRUE(wait_until([&] { return (menu_window = open_menu()) != nullptr; }))
        << "no pop-up menu";
    auto menu = reinterpret_cast<HMENU>(::SendMessageW(menu_window, MN_GETHMENU, 0, 0));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(::GetMenuItemCount(menu), 3);
    for (UINT i = 0; i < 3; ++i) EXPECT_EQ(item_text(menu, i), utf16_of(kTrayMenu[i]));
    // From no selection, Down moves to the first entry, and past the separator to the next.
    for (UINT i = 0; i <= position; ++i) {
        if (i == 1) continue;
        ::PostMessageW(menu_window, WM_KEYDOWN, VK_DOWN, 0);
    }
    ::PostMessageW(menu_window, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(wait_until([] { return open_menu() == nullptr; })) << "the menu stayed open";
}

TEST(TrayIcon, TheMenuOffersShowAndExitAndEachChoiceReachesTheGame) {
    Counts c;
    auto icon = icon_counting(c);
    ASSERT_NE(icon, nullptr) << "no window for the icon";
    icon->add();
    ASSERT_TRUE(wait_until([&] { return icon->shown(); }));
    HWND tray = ::FindWindowW(L"RistgradTray", nullptr);
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(::IsWindowVisible(tray)) << "the icon's window is never shown";

    choose(tray, 2);  // "Выход"
    EXPECT_TRUE(wait_until([&] { return c.exit == 1; }));
    EXPECT_EQ(c.show, 0);

    choose(tray, 0);  // "Показать"
    EXPECT_TRUE(wait_until([&] { return c.show == 1; }));
    EXPECT_EQ(c.exit, 1);

    // A left click is "Показать".
    ASSERT_TRUE(::PostMessageW(tray, kCallback, 100, WM_LBUTTONDOWN));
    EXPECT_TRUE(wait_until([&] { return c.show == 2; }));
    EXPECT_EQ(c.exit, 1);
}

TEST(TrayIcon, AddingTwiceMakesOneIconAndRemovingLeavesNone) {
    Counts c;
    auto icon = icon_counting(c);
    ASSERT_NE(icon, nullptr);
    icon->add();
    icon->add();
    ASSERT_TRUE(wait_until([&] { return icon->shown(); }));
    icon->remove();
    EXPECT_TRUE(wait_until([&] { return !icon->shown(); }));
    icon->remove();
    icon->add();
    EXPECT_TRUE(wait_until([&] { return icon->shown(); }));
    icon.reset();  // the icon goes with its window
}

}  // namespace
}  // namespace rg
