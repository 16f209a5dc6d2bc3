/*
 * Checks the text helpers, the code-page conversion and the random draws through their results
 * alone, with no game world set up. Most tests walk a table or a list of inputs and print the
 * failing entry after the assertion, so a new case needs only a new row. The conversion test runs
 * text to bytes and back, so a fault in either direction shows there. The draw test relies on
 * order, because scripted values are used up one by one.
 */
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "base/random.h"
#include "base/text.h"

namespace rg {
namespace {

TEST(GeneralForm, NumbersAreWrittenShortestWithoutAWholeNumbersDecimalPart) {
    struct Case {
        double value;
        char separator;
        const char* text;
    };
    // The sum rows carry binary rounding noise: 0.1 + 0.2 is stored as 0.30000000000000004, and
    // cutting to 15 significant digits gives 0.3. Negative zero must lose its sign.
    const Case cases[] = {
        {0, '.', "0"},
        {12.5, '.', "12.5"},
        {12.5, ',', "12,5"},
        {100, '.', "100"},
        {-3.4, '.', "-3.4"},
        {10 - 8.2, '.', "1.8"},
        {0.1 + 0.2, '.', "0.3"},
        {1.0 / 3, '.', "0.333333333333333"},
        {123456789012345, '.', "123456789012345"},
        {-0.0, '.', "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_general(c.value, c.separator), c.text) << c.text;
}

TEST(Numbers, ParsingAcceptsOnlyPlainDecimalsAndBothSeparators) {
    EXPECT_EQ(parse_int32("-12"), -12);
    EXPECT_EQ(parse_int32("2147483647"), 2147483647);
    // The whole string has to be a number, so blanks, a plus sign and trailing characters refuse
    // it. 2147483648 is one above the largest 32-bit value and must give no value instead of
    // wrapping.
    for (const char* bad : {"", " 1", "1 ", "+1", "1.0", "2147483648", "0x10", "1;"})
        EXPECT_FALSE(parse_int32(bad).has_value()) << bad;
    EXPECT_EQ(parse_double("12,5"), 12.5);
    EXPECT_EQ(parse_double("12.5"), 12.5);
    for (const char* bad : {"", "abc", "1.2.3", "nan", "inf", "1e999"})
        EXPECT_FALSE(parse_double(bad).has_value()) << bad;
}

TEST(Replacement, FirstOrEveryOccurrenceAndInsertedTextIsNotSearchedAgain) {
    std::string page = "#gpath#/a #gpath#/b #gpath#/c";
    // The inserted text contains the searched word, so a search that restarted inside it would
    // never finish.
    replace_all(page, "#gpath#", "/g/#gpath#");
    EXPECT_EQ(page, "/g/#gpath#/a /g/#gpath#/b /g/#gpath#/c");
    std::string lists = "#items# and #items#";
    EXPECT_TRUE(replace_first(lists, "#items#", "list"));
    EXPECT_EQ(lists, "list and #items#");
    EXPECT_FALSE(replace_first(lists, "#none#", "x"));
    // The last argument is the position to start from. "#ef" begins at 5, so a start at 6 misses
    // it, and a start at 9, beyond the 8 characters, must simply find nothing.
    EXPECT_EQ(find_text("ab#cd#ef", "#ef", 0), 5u);
    EXPECT_EQ(find_text("ab#cd#ef", "#ef", 6), std::string::npos);
    EXPECT_EQ(find_text("ab#cd#ef", "#ef", 9), std::string::npos);
    EXPECT_EQ(find_text("ab#cd#ef", "#cd#", 1), 2u);
}

TEST(Replacement, PlaceholderWordsNameWhatAPageContains) {
    // A word runs from a "#" up to the next "#" or "=". "#a##b#" therefore holds two words, "##"
    // holds none, and "#not closed" is cut by a blank and does not count.
    PlaceholderWords w("x #gpath#/a #plname=1=plname# #a##b# ## #not closed #1x=");
    for (const char* word : {"gpath", "plname", "a", "b", "1x"}) EXPECT_TRUE(w.has(word)) << word;
    for (const char* word : {"path", "not", "closed", "", "1"}) EXPECT_FALSE(w.has(word)) << word;
}

TEST(Escaping, TextStaysTextAndContextsAddTheirOwnRules) {
    EXPECT_EQ(escape_html("<b>\"a\" & 'b'</b>"),
              "&lt;b&gt;&quot;a&quot; &amp; &apos;b&apos;&lt;/b&gt;");
    // The extra rules win over the usual ones: the quote becomes a backtick, not "&apos;". The "&"
    // that "&num;" brings in is not escaped a second time.
    EXPECT_EQ(escape_html("#gpath# 'x'", {{'#', "&num;"}, {'\'', "`"}}), "&num;gpath&num; `x`");
}

TEST(Cp1251, RussianTextSurvivesTheRoundTripAndUnknownCharactersBecomeQuestionMarks) {
    const std::string text = "Ристград: ёЁ №1 — «кр.» €";
    std::string bytes = utf8_to_cp1251(text);
    // Each of these characters has one CP1251 byte, so the byte count equals the character count.
    EXPECT_EQ(bytes.size(), utf8_length(text));
    EXPECT_EQ(cp1251_to_utf8(bytes), text);
    EXPECT_EQ(static_cast<unsigned char>(utf8_to_cp1251("Р")[0]), 0xD0);
    EXPECT_EQ(utf8_to_cp1251("日本"), "??");
    // Each broken byte gives its own question mark, also the lead byte cut off at the end.
    EXPECT_EQ(utf8_to_cp1251(std::string("a\xff\xc3", 3)), "a??");
    EXPECT_EQ(cp1251_to_utf8("\x98"), "?");
    // Every byte but the unassigned 0x98 comes back as itself, appended after what was there.
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98) all += static_cast<char>(b);
    // The prefix must stay byte for byte as it is; only the appended part is converted.
    std::string appended = "начало:";
    append_utf8_as_cp1251(appended, cp1251_to_utf8(all));
    EXPECT_EQ(appended, "начало:" + all);
}

TEST(RandomDraws, ScriptedDrawsComeInOrderClampedIntoRange) {
    Rng rng;
    // With a range of 5 the results run from 0 to 4, so 7 becomes 4 and -1 becomes 0. The last
    // draw has a range of 0, which leaves only 0.
    rng.script = {3, 7, -1, 2};
    EXPECT_EQ(Random(rng, 5), 3);
    EXPECT_EQ(Random(rng, 5), 4);
    EXPECT_EQ(Random(rng, 5), 0);
    EXPECT_EQ(Random(rng, 0), 0);
    for (int i = 0; i < 1000; ++i) {
        int v = Random(rng, 3);
        ASSERT_TRUE(v >= 0 && v < 3);
    }
    EXPECT_EQ(Random(rng, 0), 0);
    EXPECT_EQ(Random(rng, -5), 0);
    Rng a, b;
    seed(a, 42);
    seed(b, 42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(a, 1000), Random(b, 1000));
}

TEST(Utf8Check, RefusesBrokenSequencesAndControlsWhereOnlyTheTabMayStand) {
    struct Case {
        std::string_view text;
        bool any, tab_only;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"", true, true},
        {"abc", true, true},
        {"Игрок", true, true},
        {"\xF0\x9F\x98\x80", true, true},  // U+1F600
        {"\xF4\x8F\xBF\xBF", true, true},  // U+10FFFF, the last code point
        {"\xEF\xBF\xBD", true, true},      // U+FFFD
        {"\xC2\x80", true, true},          // U+0080 is no ASCII control
        {"a\tb", true, true},
        {"a\x01b", true, false},
        {"a\x7F", true, false},
        {"line\n", true, false},
        {"a\0b"sv, true, false},
        {"\xFF", false, false},
        {"\xC3", false, false},              // cut short
        {"\xE2\x82", false, false},          // cut short
        {"\xC3\x28", false, false},          // no continuation byte
        {"a\x80", false, false},             // a stray continuation byte
        {"\xC0\xAF", false, false},          // overlong '/'
        {"\xE0\x80\x80", false, false},      // overlong
        {"\xF0\x80\x80\x80", false, false},  // overlong
        {"\xED\xA0\x80", false, false},      // a surrogate
        {"\xF4\x90\x80\x80", false, false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false, false},
        {"\xE2\x82\x41", false, false},  // a broken third byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(valid_utf8(c.text), c.any) << c.text;
        EXPECT_EQ(valid_utf8(c.text, Utf8Controls::tab_only), c.tab_only) << c.text;
    }
}

}  // namespace
}  // namespace rg
