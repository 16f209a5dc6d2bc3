#include <gtest/gtest.h>

#include "web/requests.h"

namespace rg {
namespace {

TEST(Requests, ShellActionsCarryTheirFieldsAsTexts) {
    auto r = parse_ui_request(
        R"({"action":"nastr.toggle","box":"sohrmin","checked":true,"n":3,"none":null})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->action, "nastr.toggle");
    // Comparing the whole map also shows that "action" is not repeated among the fields, and that
    // a null field keeps its key with an empty text.
    EXPECT_EQ(r->fields, (std::map<std::string, std::string>{
                             {"box", "sohrmin"}, {"checked", "1"}, {"n", "3"}, {"none", ""}}));
    auto name = parse_ui_request(R"({"action":"regpl.create","name":"Игрок"})");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->fields.at("name"), "Игрок");
    auto off = parse_ui_request(R"({"action":"nastr.toggle","checked":false})");
    ASSERT_TRUE(off);
    EXPECT_EQ(off->fields.at("checked"), "0");
}

TEST(Requests, MalformedShellActionsAreRefused) {
    for (const char* body : {
             "",
             "null",
             "[]",
             "\"menu.Save\"",
             "{}",
             R"({"action":1})",
             R"({"action":""})",
             R"({"action":"menu Save"})",
             R"({"action":"../x"})",
             R"({"action":"a","x":[1]})",
             R"({"action":"a","x":{"y":1}})",
             R"({"action":"a","x":1.5})",
             "{\"action\":\"a\"",
             "{\"action\":\"a\",\"name\":\"\xFF\"}",
         })
        EXPECT_FALSE(parse_ui_request(body)) << body;
    // The name's length is bounded: 64 letters are the most accepted, 65 are refused.
    EXPECT_FALSE(parse_ui_request("{\"action\":\"" + std::string(65, 'a') + "\"}"));
    EXPECT_TRUE(parse_ui_request("{\"action\":\"" + std::string(64, 'a') + "\"}"));
}

TEST(Requests, AnswersNeedAWholeNumberId) {
    auto a = parse_answer_request(R"({"id":3,"value":true})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->id, 3);
    EXPECT_EQ(a->value, true);
    auto n = parse_answer_request(R"({"id":4})");
    ASSERT_TRUE(n);
    // A body without "value" is still an answer; it reads the same as an explicit null.
    EXPECT_TRUE(n->value.is_null());
    for (const char* body : {"", "{}", R"({"id":"3"})", R"({"id":3.5})", R"({"id":null})", "[3]"})
        EXPECT_FALSE(parse_answer_request(body)) << body;
}

// Values nested past what the shell ever sends are refused before they are parsed: parsing,
// copying and freeing a value goes one call deeper a level, and a body of the largest size the
// host takes, nested 32,000 deep, ran a worker out of stack. Brackets inside a text are text.
TEST(Requests, DeeplyNestedBodiesAreRefusedBeforeTheyAreParsed) {
    auto nested = [](size_t depth, char open, char close) {
        std::string v;
        for (size_t i = 0; i < depth; ++i)
            v += open == '{' ? std::string("{\"a\":") : std::string(1, open);
        v += "1";
        v += std::string(depth, close);
        return v;
    };
    struct Case {
        size_t depth;
        char open, close;
    };
    for (const Case c : {Case{5000, '[', ']'}, Case{32000, '[', ']'}, Case{5000, '{', '}'},
                         Case{kDeepestRequest, '[', ']'}, Case{kDeepestRequest, '{', '}'}}) {
        const std::string value = nested(c.depth, c.open, c.close);
        EXPECT_FALSE(parse_answer_request("{\"id\":1,\"value\":" + value + "}")) << c.depth;
        EXPECT_FALSE(parse_ui_request("{\"action\":\"a\",\"x\":" + value + "}")) << c.depth;
    }
    // An unclosed run of brackets, as a cut body would have it.
    EXPECT_FALSE(parse_answer_request("{\"id\":1,\"value\":" + std::string(32000, '[')));
    // Up to the bound a value is the box's to judge, and brackets in a text count for nothing.
    auto answer =
        parse_answer_request("{\"id\":2,\"value\":" + nested(kDeepestRequest - 1, '[', ']') + "}");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->value.is_array());
    const std::string text = "\\\"" + std::string(40000, '[') + "{";
    auto quoted = parse_answer_request("{\"id\":3,\"value\":\"" + text + "\"}");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->value, "\"" + std::string(40000, '[') + "{");
    auto ui = parse_ui_request("{\"action\":\"regpl.create\",\"name\":\"[[[{{{\"}");
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->fields.at("name"), "[[[{{{");
}

}  // namespace
}  // namespace rg
