/*
 * Checks what a click on a text with link tags does: a web link opens the address in its tag,
 * plain words open nothing, and a file address is refused with a warning. The fixture puts the
 * text and the opener on one object; PointOn turns a link index into a screen point for Click, and
 * the tests then compare the collected addresses.
 */
#include "ui/widgets/HyperlinkOpener.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TextConstantsShell.h"

#include "tests/foundation/OpenedAddresses.h"
#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text with two links and plain words between them, under the overlay canvas.
class HyperlinkOpenerTest : public uitest::ShellScene {
protected:
    HyperlinkOpenerTest()
    {
        engine::GameObject& object = engine::CreateUIObject("News", &canvas());
        static_cast<engine::RectTransform&>(object.transform()).SetSizeDelta({700.0f, 100.0f});
        text = &object.AddComponent<engine::Text>();
        text->SetFontSize(20.0f);
        text->SetText("<link=\"https://example.com/news\">News</link> and more <link=\"file:///etc/passwd\">Files</link>");
        object.AddComponent<ui::HyperlinkOpener>();
        Frame();
    }

    // The screen point in the middle of the first visible character of the link (-1: plain text).
    engine::Vector2 PointOn(int linkIndex) const
    {
        // Links count from 0 in text order, so 0 is News and 1 is Files. For -1 the search passes
        // the invisible space after News and stops at the first letter of "and".
        for (const auto& character : text->textInfo().characterInfo) {
            if (character.linkIndex == linkIndex && character.isVisible) {
                const engine::Vector2 middle = (character.bottomLeft + character.topRight) * 0.5f;
                // Character corners are in the text's local space. On an overlay canvas the world
                // coordinates are screen pixels, so x and y can be clicked as they are.
                const engine::Vector3 world = text->transform().TransformPoint({middle.x, middle.y, 0.0f});
                return {world.x, world.y};
            }
        }
        ADD_FAILURE() << "no visible character for link " << linkIndex;
        return {};
    }

    foundationtest::OpenedAddresses addresses;
    engine::Text* text = nullptr;
};

TEST_F(HyperlinkOpenerTest, AClickOnALinkOpensItsId)
{
    Click(PointOn(0));

    EXPECT_EQ(addresses.opened, (std::vector<std::string> {"https://example.com/news"}));
}

TEST_F(HyperlinkOpenerTest, AClickOnPlainTextOpensNothing)
{
    Click(PointOn(-1));

    EXPECT_TRUE(addresses.opened.empty());
}

TEST_F(HyperlinkOpenerTest, ALinkToAnythingButTheWebIsLoggedAndIgnored)
{
    engine::LogCapture log;

    Click(PointOn(1));

    EXPECT_TRUE(addresses.opened.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TextConstants::LinkRefusedLog));
}

} // namespace
