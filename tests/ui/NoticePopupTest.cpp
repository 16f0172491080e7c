/*
 * Checks the shell's notice popup the way a player meets it: shown by a call, timed by stepped
 * frames, closed by a click. Each test gets a fresh popup cloned from its prefab. Show sets the
 * text and restarts the time, frames run the time down, and the popup's object is switched off
 * when none is left. The tests mostly pass the frame time themselves, so the durations they expect
 * can be worked out from the steps. Logged lines are compared from a mark taken when the fixture
 * is built.
 */
#include "ui/panels/NoticePopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/text/Utf8Text.h"
#include "foundation/logging/TextConstantsLogging.h"
#include "ui/prefabs/ShellPrefabs.h"
#include "ui/TextConstantsUi.h"

#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::NoticePopup;

// The shell's notice popup, instantiated under the canvas as the scene holds it.
class NoticePopupTest : public uitest::ShellScene {
protected:
    // Binds the reference member to the component of the clone under the canvas, so the tests work
    // on the clone and not on the prefab.
    NoticePopupTest()
        : popup(engine::GameObject::Instantiate(*ui::ShellPrefabs::BuildNoticePopup().GetComponent<NoticePopup>(), &canvas()))
    {
    }

    bool shown() const { return popup.gameObject().activeInHierarchy(); }
    std::string text() const { return popup.MessageText->text(); }
    // The in-memory log lines added since the test began.
    std::vector<std::string> newLogLines() const
    {
        const auto& lines = foundation::DebugLogBuffer::Lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(m_logStart), lines.end()};
    }
    // Builds a whole expected log line from tag name, separator and text, so that tests can
    // compare complete lines.
    static std::string Tagged(foundation::DebugLogTag tag, std::string_view text)
    {
        return foundation::DebugLogTagName(tag) + std::string(TextConstants::LogTagSeparator) + std::string(text);
    }

    NoticePopup& popup;

private:
    // Initialized after popup, which is declared first, so lines logged while the popup is being
    // built are left out. The line at index m_logStart is the first one newLogLines returns.
    size_t m_logStart = foundation::DebugLogBuffer::Lines().size();
};

TEST_F(NoticePopupTest, StaysUpForThreeSecondsOfFrameTimeThenHides)
{
    EXPECT_FALSE(shown()) << "the popup starts hidden";
    popup.Show("Saved");
    EXPECT_TRUE(shown());

    // Quarter seconds are exact in binary, so no rounding creeps in: 11 steps make 2.75 s and the
    // twelfth reaches exactly 3 s.
    Frames(11, 0.25f);
    EXPECT_TRUE(shown()) << "2.75 s have passed";
    Frame(0.25f);
    EXPECT_FALSE(shown());

    Frames(4, 0.25f);
    EXPECT_FALSE(shown()) << "no update runs while hidden";
}

TEST_F(NoticePopupTest, TheProtocolLayersNoticeIsTheSamePopup)
{
    net::INoticePopup& notices = popup;

    notices.Show("Connection lost");

    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "Connection lost");
    EXPECT_FLOAT_EQ(popup.RemainingTime(), NoticePopup::ShowSeconds);
}

TEST_F(NoticePopupTest, ASecondNoticeReplacesTheFirstAndRestartsTheTime)
{
    popup.Show("First");
    // Eight steps use up 2 s of the first notice. Without a restart the popup would hide at the
    // fourth of the 11 steps that follow the second one.
    Frames(8, 0.25f);
    popup.Show("Second");
    Frames(11, 0.25f);

    EXPECT_TRUE(shown()) << "2.75 s after the second notice, 4.75 s after the first";
    EXPECT_EQ(text(), "Second");
    Frame(0.25f);
    EXPECT_FALSE(shown());
}

TEST_F(NoticePopupTest, TheCloseButtonHidesAndTheNextNoticeGetsTheFullTime)
{
    popup.Show("Closable");
    // One frame lets the popup fit its size before the centre of the button is measured.
    Frame();
    Click(uitest::CenterOf(popup.CloseButton->gameObject()));
    EXPECT_FALSE(shown());
    EXPECT_GT(popup.RemainingTime(), 0.0f) << "the time stands still while hidden";

    popup.Show("Again");
    EXPECT_FLOAT_EQ(popup.RemainingTime(), NoticePopup::ShowSeconds);
}

TEST_F(NoticePopupTest, ExtraLinesAreAppendedUnlessBlankOrAlreadyContained)
{
    struct Case {
        const char* why;
        std::vector<std::string> extra;
        std::string expected;
    };
    // All rows go through one popup, so each row also shows that no text of the row before is
    // left. An extra line is compared, ignoring letter case, with the text built so far: "BUSY" is
    // dropped because "Login failed Server busy" already holds it, although the message alone does
    // not.
    const std::vector<Case> cases {
        {"no extra lines", {}, "Login failed"},
        {"a new line is appended after the separator", {"Try later"}, "Login failed Try later"},
        {"the message again in other letter case", {"LOGIN FAILED"}, "Login failed"},
        {"a part of the message", {"failed"}, "Login failed"},
        {"blank and white-space lines", {"", "  \t"}, "Login failed"},
        {"a part of an appended line", {"Server busy", "BUSY"}, "Login failed Server busy"},
        {"the same line twice", {"Code 7", "code 7"}, "Login failed Code 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        popup.Show("Login failed", c.extra);
        EXPECT_EQ(text(), c.expected);
    }
}

TEST_F(NoticePopupTest, ANoticeLongerThanThePopupHoldsIsCutWithAMark)
{
    const std::string mark(TextConstants::NoticeCutMark);
    const std::string fits(NoticePopup::MaxCharacters, 'a');
    popup.Show(fits);
    EXPECT_EQ(text(), fits) << "the longest notice that fits stands whole";

    // Two-byte characters: the cut counts characters and never splits one.
    std::string huge;
    for (int i = 0; i < 5'000'000; ++i)
        huge += "\u00e9";
    // The message alone overruns the limit, so nothing of the extra line can be seen. The expected
    // length is the limit plus one because the mark is added after the characters that are kept.
    popup.Show(huge, std::vector<std::string> {std::string(100'000, 'l')});
    EXPECT_EQ(foundation::Utf8Text::Length(text()), NoticePopup::MaxCharacters + 1);
    EXPECT_TRUE(text().ends_with("\u00e9" + mark));
    // Allows two bytes for each character kept, and 64 more for the mark, the tag and its
    // separator.
    EXPECT_LT(newLogLines().back().size(), 2 * NoticePopup::MaxCharacters + 64) << "the log gets the cut text";
}

TEST_F(NoticePopupTest, LogsTheMessageAndEachAppendedLineAndReportsTheEvent)
{
    engine::LogCapture log;
    // Only the first line is appended: the second is blank and the third repeats the first in
    // other letter case. Neither of those may leave a log line.
    const std::vector<std::string> extra {"Try later", "  ", "try LATER"};

    popup.Show("Login failed", extra);

    EXPECT_EQ(newLogLines(), (std::vector<std::string> {Tagged(foundation::DebugLogTag::Message, "Login failed"),
                                 Tagged(foundation::DebugLogTag::MessageLine, "Try later")}));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, TextConstants::NoticeEventName));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Login failed"));
}

TEST_F(NoticePopupTest, TheFrameIsFittedToTheTextAtTheEndOfTheFrame)
{
    popup.Show("");
    Frame();
    EXPECT_FLOAT_EQ(popup.Frame->rect().height, 20.0f) << "an empty text leaves only the margin";

    popup.Show("One line\nand a second line");
    // Read before a frame is stepped, so this is still the height fitted to the empty text.
    const float before = popup.Frame->rect().height;
    Frame();
    const float fitted = popup.Frame->rect().height;
    EXPECT_FLOAT_EQ(before, 20.0f) << "fitted only once the frame ends";
    EXPECT_FLOAT_EQ(fitted, popup.MessageText->textBounds().size().y + 20.0f);
    EXPECT_GT(fitted, 40.0f);
}

} // namespace
