/*
 * Checks how a list reply from the server becomes stacked rows on a panel, and when the panel's
 * screen is shown. Each test builds the reply as JSON; Receive scrambles it, queues it on the fake
 * transport and steps one frame, in which the connection dispatches it. The tests then read the
 * rows, the switcher and the captured log. Icon requests wait in the fake downloader until a test
 * completes them by index, so late, failed and reordered downloads can be played out. The scene
 * starts on the "world" screen, and "own" is the screen that stands for the panel.
 */
#include "ui/panels/ReplyListPanel.h"

#include "engine/content/Texture2D.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "net/TextConstantsNet.h"
#include "ui/prefabs/ReplyPanelPrefabs.h"
#include "ui/widgets/ReplyRow.h"
#include "ui/TextConstantsReplyPanels.h"

#include "tests/support/TempDirectory.h"
#include "tests/ui/ReplyPanelTestSupport.h"

#include <filesystem>
#include <fstream>

namespace {

using nlohmann::json;
using replytest::HeightOf;
using replytest::TopOf;
using replytest::WidthOf;

// The default amount of 0 gives a row of name and count with a downloaded icon. With a positive
// amount the row shows the amount and the local icon instead, so the name, count and address go
// unused.
json Entry(std::string name, int count, std::string icon, int amount = 0)
{
    return {{TextConstants::ReplyEntryIconMember, icon}, {TextConstants::ReplyEntryNameMember, name},
        {TextConstants::ReplyEntryAmountMember, amount}, {TextConstants::ReplyEntryCountMember, count}};
}

// A reply that passes the type, status and kind checks. Tests that need a bad reply start from
// this one and spoil a single member, so the spoiled member alone can explain the result.
json ListReply(json entries, std::string kind = std::string(TextConstants::ReplyListKindPrefix) + ".units")
{
    return {{TextConstants::MemberType, TextConstants::MessageTypeReply}, {TextConstants::MemberStatus, TextConstants::StatusOk},
        {TextConstants::MemberKind, kind}, {TextConstants::ReplyEntriesMember, std::move(entries)}};
}

class ReplyListPanelTest : public replytest::ReplyPanelScene {
protected:
    // The base constructor has already built the canvas, connection, image loader and switcher, so
    // they can be handed to Construct here. The screen passed as own is the one a list brings up.
    ReplyListPanelTest()
    {
        auto& instance = engine::GameObject::Instantiate(ui::ReplyPanelPrefabs::BuildReplyListPanel(), &canvas->transform());
        panel = instance.GetComponent<ui::ReplyListPanel>();
        panel->Construct(switcher, *connection, own, downloader, *imageLoader);
    }

    // Joins title and value as "Archer=3", one string per row in row order, so one comparison
    // covers the number of rows, their order and both texts.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& row : panel->Rows())
            texts.push_back(row->TitleText->text() + "=" + row->ValueText->text());
        return texts;
    }

    ui::ReplyListPanel* panel = nullptr;
};

TEST_F(ReplyListPanelTest, EntriesStackFromTheTopAndGetTheirDownloadedIcons)
{
    // Taken before the reply arrives, because the rows may change the content's height but must
    // leave its width alone.
    const float contentWidth = panel->Content->rect().width;
    Receive(ListReply({Entry("Archer", 3, "http://images/a.png"), Entry("Knight", 0, "http://images/k.gif"),
        Entry("Mage", 12, "http://images/m.jpg")}));

    ASSERT_EQ(panel->Rows().size(), 3u);
    EXPECT_EQ(Texts(), (std::vector<std::string> {"Archer=3", "Knight=0", "Mage=12"}));
    // Rows 40 high: 50 above the first, 50 between, 50 + 50 below the last.
    EXPECT_EQ(TopOf(*panel->Rows()[0]), 50.0f);
    // Each row starts 40 + 50 below the one before: 50 + 90 = 140, then 140 + 90 = 230.
    EXPECT_EQ(TopOf(*panel->Rows()[1]), 140.0f);
    EXPECT_EQ(TopOf(*panel->Rows()[2]), 230.0f);
    // The last row ends at 230 + 40 = 270, and the 100 below it gives 370.
    EXPECT_EQ(HeightOf(*panel->Content), 370.0f);
    EXPECT_EQ(panel->Content->rect().width, contentWidth);
    EXPECT_EQ(switcher.Current(), &own);
    // The list is shown through the switcher, which is what lets the back button find "world"
    // again.
    EXPECT_EQ(switcher.Previous(), &world);

    EXPECT_EQ(downloader.Urls(), (std::vector<std::string> {"http://images/a.png", "http://images/k.gif", "http://images/m.jpg"}));
    EXPECT_EQ(panel->Rows()[0]->Icon->texture(), nullptr) << "no icon before its bytes arrive";
    // Completed out of order and with different sizes, so an icon that landed in the wrong row
    // would show up as a wrong width. The third address ends in .jpg but gets PNG bytes and still
    // has to load.
    downloader.Complete(2, replytest::PngBytes(3, 3));
    downloader.Complete(0, replytest::PngBytes(5, 5));
    downloader.Complete(1, nullptr);
    EXPECT_EQ(WidthOf(panel->Rows()[0]->Icon->texture()), 5);
    EXPECT_EQ(panel->Rows()[1]->Icon->texture(), nullptr) << "a failed download leaves the icon empty";
    EXPECT_EQ(WidthOf(panel->Rows()[2]->Icon->texture()), 3);
    // The failed download of the second icon must not be logged as an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(ReplyListPanelTest, AnEntryWithAnAmountShowsTheAmountAndTheLocalIcon)
{
    support::TempDirectory data;
    // The local icon is looked up under Resources in the data path. The file written here is 7
    // pixels wide, and that width identifies it in the rows later.
    const auto iconFile = data.path() / "Resources" / (std::string(TextConstants::ReplyAmountIconPath) + ".png");
    std::filesystem::create_directories(iconFile.parent_path());
    const auto png = replytest::PngBytes(7, 7);
    // An output stream creates no directories, hence the call above. The stream is a temporary, so
    // the file is flushed and closed at the end of this statement, before the panel reads it.
    std::ofstream(iconFile, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    // The data path is shared by the whole process. It is restored right after the reply has been
    // handled, so later tests do not look into the temporary directory.
    const auto oldDataPath = engine::Application::dataPath();
    engine::Application::SetDataPath(data.path());

    // The counts 9 and 2 differ from the amounts 5 and 1, so a row that showed the count by
    // mistake would be noticed. An amount of 1 is already enough to switch the row's form.
    Receive(ListReply({Entry("Gold", 9, "http://images/gold.png", 5), Entry("Gems", 2, "http://images/gems.png", 1)}));
    engine::Application::SetDataPath(oldDataPath);

    EXPECT_EQ(Texts(), (std::vector<std::string> {std::string(TextConstants::ReplyAmountLabel) + "=5",
                           std::string(TextConstants::ReplyAmountLabel) + "=1"}));
    EXPECT_TRUE(downloader.pending.empty()) << "an amount row downloads nothing";
    EXPECT_EQ(WidthOf(panel->Rows()[0]->Icon->texture()), 7);
    EXPECT_EQ(WidthOf(panel->Rows()[1]->Icon->texture()), 7);
}

TEST_F(ReplyListPanelTest, RepliesThatAreNotItsListChangeNothing)
{
    Receive(ListReply({Entry("Archer", 3, "http://images/a.png")}));
    // Keeps the row itself and not only its text: a rebuilt row with the same text would still
    // fail the comparison below.
    const auto firstRow = panel->Rows().at(0);
    // Leaves the panel's screen, so a reply accepted by mistake would be seen switching back to
    // it.
    switcher.Show(&world);

    json failed = ListReply({Entry("Other", 1, "")});
    failed[TextConstants::MemberStatus] = TextConstants::StatusDeclined;
    json otherType = ListReply({Entry("Other", 1, "")});
    otherType[TextConstants::MemberType] = TextConstants::MessageTypeMenu2;
    json noKind = ListReply({Entry("Other", 1, "")});
    noKind.erase(TextConstants::MemberKind);
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"a failed reply", failed.dump()},
        {"another type", otherType.dump()},
        {"a kind without the prefix", ListReply({Entry("Other", 1, "")}, "inventory").dump()},
        {"the prefix later in the kind", ListReply({Entry("Other", 1, "")}, std::string("x") + std::string(TextConstants::ReplyListKindPrefix)).dump()},
        {"no kind", noKind.dump()},
        {"a text that is not a message", "not json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Sends the text as it stands. The JSON overload would put quotes around "not json" and so
        // turn it into a valid message.
        Receive(c.text);
        ASSERT_EQ(panel->Rows().size(), 1u);
        EXPECT_EQ(panel->Rows()[0], firstRow);
        EXPECT_EQ(switcher.Current(), &world);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "ignored without a trace";
}

TEST_F(ReplyListPanelTest, AnUnreadableListIsLoggedAndSkipped)
{
    Receive(ListReply({Entry("Archer", 3, "http://images/a.png")}));
    switcher.Show(&world);

    // These replies carry the right type, status and kind, so the panel takes them as its own.
    // That is why they are logged, while the replies of the previous test are passed over
    // silently.
    json textCount = ListReply({Entry("Archer", 3, "")});
    textCount[TextConstants::ReplyEntriesMember][0][TextConstants::ReplyEntryCountMember] = "three";
    json bigAmount = ListReply({Entry("Big", 0, "")});
    // 2 to the power of 40 is 1099511627776, far above the signed 32-bit maximum of 2147483647.
    // The JSON value holds it without loss, so the failure has to come from reading it.
    bigAmount[TextConstants::ReplyEntriesMember][0][TextConstants::ReplyEntryAmountMember] = 1LL << 40;
    const struct {
        const char* why;
        json reply;
    } cases[] = {
        {"a count that is a text", textCount},
        {"entries that are not an array", ListReply(json {{"a", 1}})},
        {"an entry that is not an object", ListReply(json::array({42}))},
        {"an amount beyond 32 bits", bigAmount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without clearing, the error of the first case would satisfy the check in the later ones.
        log.Clear();
        Receive(c.reply);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::ReplyListUnreadableLog));
        // The old row and the shown screen both survive, so reading must succeed before anything
        // on the panel is replaced.
        EXPECT_EQ(Texts(), (std::vector<std::string> {"Archer=3"}));
        EXPECT_EQ(switcher.Current(), &world);
    }
}

TEST_F(ReplyListPanelTest, ANewerListReplacesTheRowsAndDropsTheOlderIcons)
{
    Receive(ListReply({Entry("Archer", 3, "http://images/a.png"), Entry("Knight", 1, "http://images/k.png")}));
    // A copy of the row handles, since the next reply changes the panel's own list. A handle tests
    // false once its object is destroyed, which is checked below.
    const auto oldRows = panel->Rows();
    Receive(ListReply({Entry("Mage", 2, "http://images/m.png")}));

    EXPECT_EQ(Texts(), (std::vector<std::string> {"Mage=2"}));
    EXPECT_FALSE(oldRows[0]) << "the old rows are destroyed";
    EXPECT_FALSE(oldRows[1]);
    // One row: 50 above, 40 for the row and 100 below make 190.
    EXPECT_EQ(HeightOf(*panel->Content), 190.0f);
    EXPECT_EQ(switcher.Previous(), &world) << "a list while the list is shown does not show it again";
    EXPECT_EQ(screenLog, (std::vector<std::string> {"world.Exit", "own.Enter"}));

    // The older list's icons arrive late: they go nowhere.
    downloader.Complete(0, replytest::PngBytes(5, 5));
    downloader.Complete(1, replytest::PngBytes(5, 5));
    EXPECT_EQ(panel->Rows()[0]->Icon->texture(), nullptr);
    // The fake keeps completed requests in its list, so the Mage icon is at index 2, after the two
    // older ones.
    downloader.Complete(2, replytest::PngBytes(4, 4));
    EXPECT_EQ(WidthOf(panel->Rows()[0]->Icon->texture()), 4);

    // An empty list still clears the rows and shows the list; the content keeps its height.
    switcher.Show(&world);
    // An explicit empty array is needed here, as empty braces would make a null value.
    Receive(ListReply(json::array()));
    EXPECT_TRUE(panel->Rows().empty());
    EXPECT_EQ(panel->Content->transform().childCount(), 0u);
    EXPECT_EQ(HeightOf(*panel->Content), 190.0f);
    EXPECT_EQ(switcher.Current(), &own);
}

TEST_F(ReplyListPanelTest, TheBackButtonShowsThePreviousScreen)
{
    Receive(ListReply({Entry("Archer", 3, "http://images/a.png")}));
    ASSERT_EQ(switcher.Current(), &own);

    Click(*panel->BackButton);

    EXPECT_EQ(switcher.Current(), &world);
    // The scene clears this log once "world" is up, so the first entry is the exit caused by the
    // list.
    EXPECT_EQ(screenLog, (std::vector<std::string> {"world.Exit", "own.Enter", "own.Exit", "world.Enter"}));
}

} // namespace
