/*
 * Checks how a label parses its tags, measures and wraps its text, aligns it, cuts it off and
 * finds links in it. Most tests build a label through the fixture and compare its sizes or layout
 * with values worked out from the fixed character metrics. The last test calls the parser directly
 * and needs no scene. One test swaps the metrics provider, which is shared by all labels, and has
 * to put the default back.
 */
#include "UiTestSupport.h"

#include "engine/ui/ITextMetrics.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;
using uitest::RectOf;
using uitest::UiScene;

// With the default metrics the 100 x 60 label holds 20 characters across and five lines down, and
// the expected numbers in the wrapping and overflow tests depend on that.
class TextTest : public UiScene {
protected:
    // A label 100 wide, 60 high, at the screen centre, font size 10: characters are 5 wide and
    // lines 12 high with the default metrics.
    Text& MakeLabel(std::string text)
    {
        GameObject& object = CreateUIObject("Label", &root());
        RectOf(object).SetSizeDelta({ 100, 60 });
        Text& label = object.AddComponent<Text>();
        label.SetFontSize(10);
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(TextTest, PreferredSizesComeFromTheMetricsWithoutTags)
{
    struct Case {
        const char* text;
        float preferredWidth;
        float preferredHeight;
    };
    // The preferred width is that of the widest line before wrapping, while the preferred height
    // counts the lines after wrapping at 100. The 26 letters at the end are therefore 130 wide but
    // take two lines, 24 high. In the case with sizes 20 and 5 the first line is 5 + 5 + 10 = 20
    // wide and 24 high, and the second adds 6, giving 30.
    const Case cases[] = {
        { "", 0, 0 },
        { "abcd", 20, 12 },
        { "<b>ab</b><color=#ff0000>cd</color>", 20, 12 },
        { "ab\nabcdef", 30, 24 },
        { "line<br>break", 25, 24 },
        { "a < b", 25, 12 },                         // a '<' that opens no tag is text
        { "<unknown>", 45, 12 },                     // so is a tag of no known name
        { "<noparse><b></noparse>", 15, 12 },        // kept literally
        { "<sprite=3>x", 10, 12 },                   // one character for the sprite
        // Characters at their tag's size, the line as high as its largest one.
        { "ab<size=200%>cd</size>", 30, 24 },
        { "ab<size=20>c</size>\n<size=5>a</size>", 20, 30 },
        // Wrapped at 100: 21 characters of "aaaa " words take three lines, the widest 95 wide.
        { "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii", 220, 36 },
        // A word longer than a line breaks between characters.
        { "abcdefghijklmnopqrstuvwxyz", 130, 24 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text& label = MakeLabel(c.text);
        EXPECT_FLOAT_EQ(label.preferredWidth(), c.preferredWidth);
        EXPECT_FLOAT_EQ(label.preferredHeight(), c.preferredHeight);
        EXPECT_EQ(label.text(), c.text) << "the text is kept as given";
        // The label goes at once, so the cases don't pile up under the canvas.
        Object::DestroyImmediate(label.gameObject());
    }
}

TEST_F(TextTest, WrappingFollowsTheRectangleAndCanBeTurnedOff)
{
    Text& label = MakeLabel("aaaa bbbb cccc dddd eeee");
    EXPECT_FLOAT_EQ(label.preferredHeight(), 24) << "two lines of 95 and 20";
    EXPECT_EQ(label.textInfo().lineCount(), 2);
    EXPECT_FLOAT_EQ(label.textInfo().lineInfo[0].width, 95) << "the space at the break takes no width";

    // Ten characters fit in 50, which is two words and the space between them (45), so five words
    // take three lines.
    RectOf(label.gameObject()).SetSizeDelta({ 50, 60 });
    EXPECT_FLOAT_EQ(label.preferredHeight(), 36);

    label.SetEnableWordWrapping(false);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 12);
    // The string passed in is measured in place of the label's own text, against a width of 15.
    // The height of 0 sets no limit. When wrapping is on, the width returned is that of the widest
    // wrapped line, 10, and not the 25 of the unbroken text.
    EXPECT_EQ(label.GetPreferredValues("ab cd", 15, 0), Vector2(25, 12)) << "no wrapping when it is off";
    label.SetEnableWordWrapping(true);
    EXPECT_EQ(label.GetPreferredValues("ab cd", 15, 0), Vector2(10, 24));
}

TEST_F(TextTest, BoundsCoverTheVisibleCharactersAsAligned)
{
    Text& label = MakeLabel("");
    EXPECT_EQ(label.textBounds().extents, Vector3::zero()) << "no characters, no extent";

    label.SetText("abcd\nab");
    // "abcd" is 20 wide, so from the left edge the bounds run from -50 to -30. Two lines of 12
    // reach from 30 down to 6.
    label.SetAlignment(TextAlignmentOptions::TopLeft);
    Bounds bounds = label.textBounds();
    // The rectangle spans -50..50 and -30..30 around the pivot.
    EXPECT_EQ(bounds.min(), Vector3(-50, 30 - 24, 0));
    EXPECT_EQ(bounds.max(), Vector3(-30, 30, 0));

    label.SetAlignment(TextAlignmentOptions::Center);
    bounds = label.textBounds();
    EXPECT_EQ(bounds.center, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(bounds.size().y, 24);

    label.SetAlignment(TextAlignmentOptions::BottomRight);
    bounds = label.textBounds();
    EXPECT_EQ(bounds.max(), Vector3(50, -30 + 24, 0));
}

TEST_F(TextTest, OverflowModesHideLinesThatDoNotFit)
{
    Text& label = MakeLabel("one\ntwo\nthree\nfour\nfive\nsix");
    RectOf(label.gameObject()).SetSizeDelta({ 100, 30 });
    EXPECT_EQ(label.textInfo().lineCount(), 6) << "overflow lays every line out";
    EXPECT_FALSE(label.isTextOverflowing());

    // A third line would need 36.
    label.SetOverflowMode(TextOverflowModes::Truncate);
    EXPECT_EQ(label.textInfo().lineCount(), 2) << "two 12-high lines fit in 30";
    EXPECT_TRUE(label.isTextOverflowing());
    EXPECT_FLOAT_EQ(label.textBounds().size().y, 24);

    // The second line "eeee ffff gggg hhhhh" is 100 wide; "…" fits only after its last 'h' goes.
    label.SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhhh iiii");
    label.SetOverflowMode(TextOverflowModes::Ellipsis);
    const TextInfo& info = label.textInfo();
    ASSERT_EQ(info.lineCount(), 2);
    EXPECT_FLOAT_EQ(info.lineInfo[1].width, 95 + 5);
    // Character indices run through the whole text, including the space at the line break: the
    // first line and that space take 0 to 19, so the second line starts at 20 and its five 'h' are
    // 35 to 39.
    EXPECT_TRUE(info.characterInfo[38].isVisible) << "the fourth 'h'";
    EXPECT_FALSE(info.characterInfo[39].isVisible) << "the fifth 'h' made room";
}

TEST_F(TextTest, LinkUnderAPointIsFoundByScreenPosition)
{
    // The rectangle's top-left corner is at screen (350, 330); characters are 5 by 12.
    Text& label = MakeLabel("<link=\"home\">Home</link> or <link=\"https://x.test/a\">site</link>");
    ASSERT_EQ(label.textInfo().linkCount(), 2);
    EXPECT_EQ(label.textInfo().linkInfo[0].GetLinkID(), "home");
    EXPECT_EQ(label.textInfo().linkInfo[1].GetLinkID(), "https://x.test/a");
    EXPECT_EQ(label.textInfo().linkInfo[1].GetLinkText(), "site");

    // Half a line below the top edge, in the middle of the first line. "Home" covers x 350 to 370,
    // " or " 370 to 390 and "site" 390 to 410, because the tags take no room.
    const float y = 330 - 6;
    EXPECT_EQ(label.FindIntersectingLink({ 352, y }, nullptr), 0) << "inside 'Home'";
    EXPECT_EQ(label.FindIntersectingLink({ 350 + 22, y }, nullptr), -1) << "the plain ' or ' between the links";
    EXPECT_EQ(label.FindIntersectingLink({ 350 + 42, y }, nullptr), 1) << "inside 'site' (characters 8 to 11)";
    EXPECT_EQ(label.FindIntersectingLink({ 352, y - 12 }, nullptr), -1) << "below the only line";
}

// Ignores the font size and gives widths that differ from the default 5, so a stale measurement
// can't pass by chance: "WWii" is 10 + 10 + 2 + 2 = 24 here and 20 by default.
class FixedWidths final : public ITextMetrics {
public:
    float CharacterWidth(char32_t c, float) const override { return c == U'W' ? 10.0f : 2.0f; }
    float LineHeight(float) const override { return 7.0f; }
};

TEST_F(TextTest, AReplacedMetricsProviderRemeasuresEveryText)
{
    Text& label = MakeLabel("WWii");
    EXPECT_FLOAT_EQ(label.preferredWidth(), 20);
    (void)label.textInfo();
    // The layout was built just above, so there is a cached one that the swap has to invalidate.
    TextMetrics::Set(std::make_unique<FixedWidths>());
    EXPECT_FLOAT_EQ(label.preferredWidth(), 24);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 7);
    EXPECT_FLOAT_EQ(label.textInfo().lineInfo[0].width, 24) << "a cached layout is redone";
    // The provider outlives the label, so later tests would measure with it if it stayed. The
    // checks before this line are EXPECTs, which let the test run on to the reset when they fail.
    TextMetrics::Reset();
    EXPECT_FLOAT_EQ(label.preferredWidth(), 20);
}

TEST_F(TextTest, BadUtf8AndAnUnclosedTagStillMeasure)
{
    // Two stray bytes read as two replacement characters; an unclosed '<' is text.
    Text& label = MakeLabel(std::string("a\xC3") + "\xFF<b");
    // 'a', two replacement characters, '<' and 'b'. 0xC3 opens a two-byte sequence that 0xFF can't
    // continue, so each byte counts by itself.
    EXPECT_EQ(label.textInfo().characterCount(), 5);
    EXPECT_FLOAT_EQ(label.preferredWidth(), 25);
}

} // namespace

TEST(TextStyleTest, TagsGiveEachCharacterItsColourSizeBoldAndSprite)
{
    const engine::ParsedText parsed = engine::TextLayout::Parse(
        "a<color=#ff0000>r<b>B</b></color><size=150%>s</size><size=20>t</size><sprite=3><#00ff00>g", true);
    // The sprite tag leaves U+FFFC as its one character. Both length checks are ASSERTs because
    // the lines below index the styles by character.
    ASSERT_EQ(parsed.characters, U"arBst\uFFFCg");
    ASSERT_EQ(parsed.styles.size(), parsed.characters.size());
    const auto& s = parsed.styles;
    EXPECT_FALSE(s[0].hasColor || s[0].bold);
    EXPECT_TRUE(s[1].hasColor && s[1].color == engine::Color(1, 0, 0, 1) && !s[1].bold);
    EXPECT_TRUE(s[2].hasColor && s[2].bold);
    EXPECT_FALSE(s[3].hasColor || s[3].bold);
    // A percentage is kept as a scale and a plain number as an absolute size, in separate fields.
    EXPECT_FLOAT_EQ(s[3].sizeScale, 1.5f);
    EXPECT_FLOAT_EQ(s[4].size, 20.0f);
    EXPECT_EQ(s[5].sprite, 3);
    EXPECT_TRUE(s[6].hasColor && s[6].color == engine::Color(0, 1, 0, 1));
    // Without rich text the tags are characters and nothing is styled.
    const engine::ParsedText plain = engine::TextLayout::Parse("<b>x</b>", false);
    // Index 3 is the 'x', after the three literal characters of "<b>".
    EXPECT_FALSE(plain.styles[3].bold);
}
