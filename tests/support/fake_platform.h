// A Platform for engine tests: records what the game asked of the window system and answers
// boxes and file choosers from queues.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace rg {

struct FakePlatform : Platform {
    struct Box {
        std::string text;
        BoxKind kind;
        std::string title;
    };
    struct Navigation {
        Pane pane;
        std::string url;
    };

    std::vector<Navigation> navigations;
    std::vector<std::pair<Pane, std::string>> pages;
    std::vector<std::string> captions;
    std::vector<Box> boxes;
    std::vector<std::pair<std::string, std::string>> questions;  // title, text
    std::vector<Answer> question_presets;                        // the button Enter presses
    std::deque<bool> answers;                                    // for ask_yes_no; default No
    std::deque<std::optional<std::string>> chosen_files;         // for choose_save_file
    std::vector<std::pair<Window, bool>> windows;                // window, opened
    // What happens while the next boxes wait, one entry per box (of any kind), run before the
    // box is answered: the game keeps running behind a box.
    std::deque<std::function<void()>> inside_boxes;
    std::vector<std::string> documents;
    std::vector<bool> file_entries;
    MenuStyle menu_style = MenuStyle::xp;
    int tray_minimized = 0;
    int tray_restored = 0;
    int closed = 0;

    void show_page(Pane pane, const std::string& html) override { pages.emplace_back(pane, html); }
    void navigate(Pane pane, const std::string& url) override {
        navigations.push_back({pane, url});
    }
    void set_caption(const std::string& text) override { captions.push_back(text); }
    void set_file_entries_visible(bool v) override { file_entries.push_back(v); }
    void set_menu_style(MenuStyle s) override { menu_style = s; }
    void minimize_to_tray() override { ++tray_minimized; }
    void restore_from_tray() override { ++tray_restored; }
    void close_main_window() override { ++closed; }
    void message(const std::string& text, BoxKind kind, const std::string& title) override {
        boxes.push_back({text, kind, title});
        while_waiting();
    }
    bool ask_yes_no(const std::string& title, const std::string& text, Answer preset) override {
        questions.emplace_back(title, text);
        question_presets.push_back(preset);
        while_waiting();
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> choose_save_file() override {
        while_waiting();
        if (chosen_files.empty()) return std::nullopt;
        auto f = chosen_files.front();
        chosen_files.pop_front();
        return f;
    }
    void open_window(Window w) override { windows.emplace_back(w, true); }
    void close_window(Window w) override { windows.emplace_back(w, false); }
    void open_document(const std::string& path) override { documents.push_back(path); }

    void while_waiting() {
        if (inside_boxes.empty()) return;
        auto run = std::move(inside_boxes.front());
        inside_boxes.pop_front();
        if (run) run();
    }

    // The URLs navigated in one pane, in order.
    std::vector<std::string> urls(Pane pane) const {
        std::vector<std::string> out;
        for (const auto& n : navigations)
            if (n.pane == pane) out.push_back(n.url);
        return out;
    }
};

}  // namespace rg
