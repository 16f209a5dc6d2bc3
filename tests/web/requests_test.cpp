/*
 * Checks the two parsers for JSON request bodies. One turns a shell action into its name and a
 * flat map of texts; the other turns an answer into a whole number and a JSON value of whatever
 * type was sent. Both give an empty optional for a body they refuse, so the tests assert on it
 * before reading through it.
 */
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

}  // namespace
}  // namespace rg
