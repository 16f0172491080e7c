/*
 * Checks how a ServerMessage, made of lines, a text, a code and a few log fields, becomes the
 * title, body, one-line text, summary and log description that MessageText produces. Most tests
 * build a message with WithLines, adjust its fields and compare the result with literal text. The
 * substitution table is optional: with it a known code is replaced by its text, and with nullptr
 * the code itself is shown.
 */
#include "net/MessageText.h"
#include "net/TextConstantsNet.h"

#include "foundation/TextConstantsFoundation.h"
#include "foundation/text/TextSubstitutionTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using net::MessageText;
using net::ServerMessage;

// Held as a std::string so that the expected values can be put together with +.
const std::string Suffix(TextConstants::TextSuffix);

// `count` characters of two bytes each ("é").
std::string Accented(std::size_t count)
{
    // Two-byte characters tell a limit in characters from a limit in bytes: Accented(90) is 180
    // bytes long and must still fit a title of 90.
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "\xC3\xA9";
    return text;
}

ServerMessage WithLines(std::vector<std::string> lines)
{
    ServerMessage message;
    message.Lines = std::move(lines);
    return message;
}

TEST(MessageText, TitleAndBodyAreCutAtTheirLimits)
{
    // A title keeps up to 90 characters, a body up to 140; a longer one keeps one less plus the suffix.
    struct Case {
        const char* why;
        std::vector<std::string> lines;
        std::string title;
        std::string body;
    };
    // The last case shows that the line break counts towards the limit: 70 + 1 + 1 + 69 makes 141,
    // so the cut keeps 139 characters, which are the 70, the break, the "a" and 67 more.
    const Case cases[] = {
        { "title of 89", { Accented(89) }, Accented(89), "" },
        { "title of 90", { Accented(90) }, Accented(90), "" },
        { "title of 91", { Accented(91) }, Accented(89) + Suffix, "" },
        { "body of 139", { "Title", Accented(139) }, "Title", Accented(139) },
        { "body of 140", { "Title", Accented(140) }, "Title", Accented(140) },
        { "body of 141", { "Title", Accented(141) }, "Title", Accented(139) + Suffix },
        { "body of two lines joined to 141", { "Title", Accented(70), "a" + Accented(69) }, "Title",
            Accented(70) + "\n" + "a" + Accented(67) + Suffix },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto message = WithLines(c.lines);
        const auto text = MessageText::TitleAndBody(&message, nullptr);
        EXPECT_EQ(text.Title, c.title);
        EXPECT_EQ(text.Body, c.body);
    }
}

TEST(MessageText, ACutDropsTheWhiteSpaceBeforeTheSuffix)
{
    // 88 letters, two spaces and "tail" make 94 characters. The cut at 89 would leave one space at
    // the end, and that space is dropped before the suffix is added.
    const auto message = WithLines({ std::string(88, 'a') + "  tail" });
    EXPECT_EQ(MessageText::TitleAndBody(&message, nullptr).Title, std::string(88, 'a') + Suffix);
}

TEST(MessageText, LinesThatDifferOnlyInCaseCountOnce)
{
    // The first spelling wins, and white space around a line does not make it a different one.
    // Text repeats the first line in lower case, so it adds nothing either; without this a reply
    // that says the same thing twice would fill the body with it.
    auto message = WithLines({ "Hello there", "HELLO THERE", "World", " world " });
    message.Text = "hello there";
    const auto text = MessageText::TitleAndBody(&message, nullptr);
    EXPECT_EQ(text.Title, "Hello there");
    EXPECT_EQ(text.Body, "World");
    EXPECT_EQ(MessageText::Text(&message, nullptr), "Hello there World");
}

TEST(MessageText, OnlyACodeMakesTheTitle)
{
    const foundation::TextSubstitutionTable table;
    ServerMessage message;
    // The spaces around the code must be trimmed before the lookup, or the key would not be found
    // in the table.
    message.Code = " " + std::string(TextConstants::SubstitutionKey2) + " ";
    EXPECT_EQ(MessageText::TitleAndBody(&message, &table).Title, TextConstants::SubstitutionText2);
    EXPECT_EQ(MessageText::TitleAndBody(&message, nullptr).Title, TextConstants::SubstitutionKey2);
    EXPECT_EQ(MessageText::TitleAndBody(&message, nullptr).Body, "");

    // A code shown as a title obeys the same limit as a line: 100 characters are cut to 89 plus
    // the suffix.
    message.Code = std::string(100, 'c');
    EXPECT_EQ(MessageText::TitleAndBody(&message, nullptr).Title, std::string(89, 'c') + Suffix);
}

TEST(MessageText, AHeadingFollowsTheLines)
{
    const foundation::TextSubstitutionTable table;
    auto message = WithLines({ "First", "Second" });
    message.Code = std::string(TextConstants::SubstitutionKey4);
    // The two outputs place the text of the code differently: TitleAndBody puts it last, so the
    // first line stays the title, while Text puts it in front of the lines.
    const auto text = MessageText::TitleAndBody(&message, &table);
    EXPECT_EQ(text.Title, "First");
    EXPECT_EQ(text.Body, "Second\n" + std::string(TextConstants::SubstitutionText4));
    EXPECT_EQ(MessageText::Text(&message, &table), std::string(TextConstants::SubstitutionText4) + " First Second");
}

TEST(MessageText, AGenericCodeIsNeverShown)
{
    auto message = WithLines({ "Something broke" });
    // The codes come in lower, upper and mixed case, so the comparison must not depend on case. A
    // generic code adds neither a heading to the text nor a body.
    for (const char* code : { "error", "FAILED", "Notice", "-" }) {
        SCOPED_TRACE(code);
        message.Code = code;
        EXPECT_EQ(MessageText::Text(&message, nullptr), "Something broke");
        const auto text = MessageText::TitleAndBody(&message, nullptr);
        EXPECT_EQ(text.Title, "Something broke");
        EXPECT_EQ(text.Body, "");
    }
    // The chat marker is generic only in its exact form.
    EXPECT_FALSE(MessageText::IsGenericCode("--"));
}

TEST(MessageText, CleanRemovesMarkupAndJoinsLines)
{
    // A line break becomes "; ", and a run of breaks gives just one. A lone "<" is kept, and in
    // "x<y<b>z" the markup starts at the last "<" before the ">", so "x<y" survives and only "<b>"
    // goes.
    const std::pair<const char*, const char*> cases[] = {
        { "<b>Hi</b> <color=#f00>there</color>", "Hi there" },
        { "  a\r\nb  ", "a; b" },
        { "a\n\n\nb", "a; b" },
        { "a < b", "a < b" },
        { "x<y<b>z", "x<yz" },
        { "\t \n", "" },
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MessageText::Clean(text), expected);
    }
}

TEST(MessageText, TruncateKeepsShortTextsAndCutsLongOnes)
{
    EXPECT_EQ(MessageText::Truncate("abc", 3), "abc");
    EXPECT_EQ(MessageText::Truncate("abcd", 3), "ab" + Suffix);
    // With a limit of 1 there is no room for a character and a suffix, so the text is cut without
    // one; a limit of 0 gives an empty text.
    EXPECT_EQ(MessageText::Truncate("abc", 1), "a");
    EXPECT_EQ(MessageText::Truncate("abc", 0), "");
    EXPECT_EQ(MessageText::Truncate(Accented(3), 2), Accented(1) + Suffix);
}

TEST(MessageText, SummaryJoinsTitleAndBody)
{
    auto message = WithLines({ "Title", "Body" });
    EXPECT_EQ(MessageText::Summary(&message, nullptr), "Title (Body)");
    message.Lines = { "Title" };
    EXPECT_EQ(MessageText::Summary(&message, nullptr), "Title");
    // Without a message the summary falls back to a fixed title, so there is always something to
    // show.
    EXPECT_EQ(MessageText::Summary(nullptr, nullptr), TextConstants::FallbackTitle);
}

TEST(MessageText, HasTextLooksForANonWhiteCharacter)
{
    EXPECT_FALSE(MessageText::HasText(nullptr));
    // "\xC2\xA0" is the UTF-8 form of the no-break space, which counts as white space here
    // although it lies outside ASCII.
    auto message = WithLines({ " ", "\xC2\xA0" });
    EXPECT_FALSE(MessageText::HasText(&message));
    message.Lines.push_back(".");
    EXPECT_TRUE(MessageText::HasText(&message));
    ServerMessage coded;
    // A code without lines or text is enough.
    coded.Code = "c";
    EXPECT_TRUE(MessageText::HasText(&coded));
}

TEST(MessageText, DescribeListsTheMessageForTheLog)
{
    EXPECT_EQ(MessageText::Describe(nullptr, "", nullptr), "Server message");
    // The extra text goes on a line of its own, and an empty one adds no line break.
    EXPECT_EQ(MessageText::Describe(nullptr, "extra", nullptr), "Server message\nextra");
    auto message = WithLines({ "hello" });
    message.Type = "login";
    message.Status = "failed";
    // Fields without a value are written as "-", so the log line keeps the same shape whatever the
    // message holds.
    EXPECT_EQ(MessageText::Describe(&message, "", nullptr),
        "Server message type=login kind=- status=failed code=-\ntext: hello");
}

} // namespace
