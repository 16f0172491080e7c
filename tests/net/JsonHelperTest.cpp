#include "net/JsonHelper.h"
#include "net/ListValue.h"
#include "net/TextConstantsNet.h"

#include "foundation/json/JsonDocumentCache.h"

#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using net::JsonHelper;
using net::ServerMessage;

TEST(JsonHelper, ParsesEveryMemberOfAServerMessage)
{
    const auto message = JsonHelper::ParseMessage(
        R"({"type":"login","status":"ok","kind":"k","targetId":"t1","aux1":"1","aux2":"2","aux3":"3","aux4":"4",)"
        R"("code":"c","text":"hello","extra1":"e1","extra2":"e2","extra3":"e3","lines":["a","b"]})");
    ASSERT_TRUE(message) << message.Error();
    EXPECT_EQ(message->Type, "login");
    EXPECT_EQ(message->Status, "ok");
    EXPECT_EQ(message->Kind, "k");
    EXPECT_EQ(message->TargetId, "t1");
    EXPECT_EQ(message->Aux4, "4");
    EXPECT_EQ(message->Code, "c");
    EXPECT_EQ(message->Text, "hello");
    EXPECT_EQ(message->Extra1, "e1");
    EXPECT_EQ(message->Extra3, "e3");
    EXPECT_EQ(message->Lines, (std::vector<std::string> { "a", "b" }));
}

TEST(JsonHelper, IgnoresUnknownMembersAndLeavesMissingOnesEmpty)
{
    const auto message = JsonHelper::ParseMessage(R"({"type":"map","payload":{"rows":[[1,2]]},"more":null})");
    ASSERT_TRUE(message) << message.Error();
    EXPECT_EQ(message->Type, "map");
    EXPECT_EQ(message->Status, "");
    EXPECT_TRUE(message->Lines.empty());
}

TEST(JsonHelper, BadServerTextsFailCleanly)
{
    struct Case {
        const char* why;
        const char* text;
    };
    const Case cases[] = {
        { "not JSON", "type=login" },
        { "JSON null", "null" },
        { "an array", R"([{"type":"login"}])" },
        { "a text", R"("login")" },
        { "a status that is a number", R"({"type":"login","status":1})" },
        { "a type that is an object", R"({"type":{"name":"login"}})" },
        { "lines that are a text", R"({"lines":"a"})" },
        { "a code that is a number", R"({"code":404})" },
        { "a kind that is an object", R"({"kind":{"a":1}})" },
        { "cut short", R"({"type":"login","lines":["a")" },
        { "invalid UTF-8", "{\"type\":\"log\xC3in\"}" },
        { "an overlong UTF-8 form", "{\"type\":\"\xC0\xAF\"}" },
        { "a number beyond a double", R"({"aux1":1e400})" },
        { "a text after the object", R"({"type":"login"} {"type":"map"})" },
        { "empty", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto message = JsonHelper::ParseMessage(c.text);
        EXPECT_FALSE(message);
        EXPECT_FALSE(message.Error().empty());
    }
}

TEST(JsonHelper, ErrorsNameTheMemberAndTheElement)
{
    const std::pair<std::string, const char*> cases[] = {
        { R"({"lines":["a",{"t":1}]})", "in member 'lines': [1]: expected a string" },
        { R"({"lines":["a",true]})", "in member 'lines': [1]: expected a string" },
        { R"({"code":404})", "in member 'code': expected a string" },
        { "{\"type\":\"\xFF\"}", "not a JSON text" },
        { R"({"type":"lo)", "not a JSON text" },
        { std::string(129, '[') + std::string(129, ']'), "nested too deeply" },
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        const auto message = JsonHelper::ParseMessage(text);
        ASSERT_FALSE(message);
        EXPECT_NE(message.Error().find(reason), std::string::npos) << message.Error();
    }
    // The deepest text that is read.
    const auto deepest = JsonHelper::ParseMessage("{\"aux1\":" + std::string(127, '[') + std::string(127, ']') + "}");
    EXPECT_TRUE(deepest) << deepest.Error();
}

TEST(JsonHelper, MembersTheClientOnlyKeepsTakeAnyValue)
{
    const auto message = JsonHelper::ParseMessage(
        R"({"type":"t","aux1":5,"aux2":{"a":[1,"b"]},"aux3":[true,null],"aux4":2.5,"code":"c"})");
    ASSERT_TRUE(message) << message.Error();
    EXPECT_EQ(message->Aux1, "5");
    EXPECT_EQ(message->Aux2, R"({"a":[1,"b"]})");
    EXPECT_EQ(message->Aux3, "[true,null]");
    EXPECT_EQ(message->Aux4, "2.5");
    EXPECT_EQ(message->Code, "c");
}

TEST(JsonHelper, LinesTakeNumbersAsTheirTextAndSkipNulls)
{
    const auto message = JsonHelper::ParseMessage(R"({"lines":["a",2,null,-1.5,"",18446744073709551615]})");
    ASSERT_TRUE(message) << message.Error();
    EXPECT_EQ(message->Lines, (std::vector<std::string> { "a", "2", "-1.5", "", "18446744073709551615" }));
}

TEST(JsonHelper, OnlyTheExactSuccessStatusIsOk)
{
    const std::pair<const char*, bool> cases[] = {
        { R"({"status":"ok"})", true },
        { R"({"status":"OK"})", false },
        { R"({"status":"ok "})", false },
        { R"({"status":null})", false },
        { R"({})", false },
    };
    for (const auto& [text, ok] : cases) {
        SCOPED_TRACE(text);
        const auto message = JsonHelper::ParseMessage(text);
        ASSERT_TRUE(message);
        EXPECT_EQ(ServerMessage::IsOk(*message), ok);
    }
}

TEST(JsonHelper, FifteenListenersOfOneTextShareOneParse)
{
    engine::Subscriptions subscriptions;
    foundation::JsonDocumentCache::Clear();
    engine::Event<const std::string&> received;
    int handled = 0;
    for (int listener = 0; listener < 15; ++listener) {
        subscriptions += received.Add([&handled, listener](const std::string& text) {
            const auto message = JsonHelper::ParseMessage(text);
            if (message && message->Type == "inventory" && listener == 7)
                ++handled;
        });
    }
    const auto before = foundation::JsonDocumentCache::ParseCount();
    received.Raise(R"({"type":"inventory","status":"ok"})");
    received.Raise(R"({"type":"map","status":"ok"})");
    EXPECT_EQ(foundation::JsonDocumentCache::ParseCount() - before, 2u);
    EXPECT_EQ(handled, 1);
}

TEST(JsonHelper, TryParseListReadsTheWrappedOrTheBareForm)
{
    struct Case {
        const char* why;
        const char* text;
        net::ListForm form;
        const char* value;
    };
    const Case cases[] = {
        { "wrapped", R"({"type":"list","status":"ok","list":{"items":[1,2]}})", net::ListForm::Wrapped, "[1,2]" },
        { "wrapped without a value", R"({"type":"list","list":{}})", net::ListForm::Wrapped, "null" },
        { "bare", R"({"items":{"a":1}})", net::ListForm::Bare, R"({"a":1})" },
        { "bare without a value", R"({"other":1})", net::ListForm::Bare, "null" },
        { "wrapped but with a payload of the wrong type", R"({"list":[1],"items":"x"})", net::ListForm::Bare, R"("x")" },
        { "wrapped but with a message member of the wrong type", R"({"status":5,"list":{"items":1},"items":2})",
            net::ListForm::Bare, "2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto list = JsonHelper::TryParseList(c.text);
        ASSERT_TRUE(list) << list.Error();
        EXPECT_EQ(list->Form, c.form);
        EXPECT_EQ(list->Value.dump(), c.value);
    }
}

TEST(JsonHelper, TryParseListFailsWhenNeitherFormFits)
{
    for (const char* text : { "not json", "null", "[1,2]", "7" }) {
        SCOPED_TRACE(text);
        const auto list = JsonHelper::TryParseList(text);
        EXPECT_FALSE(list);
        EXPECT_FALSE(list.Error().empty());
    }
}

} // namespace
