// The chat's private markup: tags in round brackets that every redraw turns into HTML, the
// neutralising pass that turns a few typed HTML tags into text before it, and the escaping of
// the player's own typed text.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace rg {

struct TextRow {
    std::string_view from;
    std::string_view to;
};

// Applied before the markup, row by row in this order. Only these exact, case-sensitive texts
// are touched; "</h4>" and "<h5>" are not among them.
inline constexpr std::array<TextRow, 20> kNeutraliseRows = {{
    {"%20", " "},
    {"<br>", "&lt;br&gt"},
    {"<b>", "&lt;b&gt;"},
    {"</b>", "&lt;/b&gt;"},
    {"<B>", "&lt;B&gt;"},
    {"</B>", "&lt;/B&gt;"},
    {"<i>", "&lt;i&gt;"},
    {"</i>", "&lt;/i&gt;"},
    {"<u>", "&lt;u&gt;"},
    {"</u>", "&lt;/u&gt;"},
    {"<h1>", "&lt;h1&gt;"},
    {"</h1>", "&lt;/h1&gt;"},
    {"<h2>", "&lt;h2&gt;"},
    {"</h2>", "&lt;/h2&gt;"},
    {"<h3>", "&lt;h3&gt;"},
    {"</h3>", "&lt;/h3&gt;"},
    {"<h4>", "&lt;h4&gt;"},
    {"</h5>", "&lt;/h5&gt;"},
    {"<font ", "&lt;font "},
    {"</font>", "&lt;/font&gt;"},
}};

// The private markup, converted in this order. The first five rows are all the start-up
// drawing of the welcome line converts.
inline constexpr std::array<TextRow, 8> kMarkupRows = {{
    {"(red)", "<font color=red>"},
    {"(/font)", "</font>"},
    {"(b)", "<b>"},
    {"(/b)", "</b>"},
    {"(br)", "<br>"},
    {"(font class=date)", "<font class=date>"},
    {"(green)", "<font color=green>"},
    {"(fuchsia)", "<font color=Fuchsia>"},
}};
inline constexpr size_t kStartMarkupRows = 5;

// Every row of the neutralising table, then every row of the markup table, each replaced
// everywhere in turn: the result of the 28 passes of a redraw.
void neutralise_and_markup(std::string& page);
// The five rows of the start-up drawing only, without neutralising.
void apply_start_markup(std::string& page);

// The player's typed text as it must show: every character that could open or close a tag,
// an attribute or an entity, or start a placeholder, becomes a character reference.
std::string escape_typed_text(std::string_view text);

}  // namespace rg
