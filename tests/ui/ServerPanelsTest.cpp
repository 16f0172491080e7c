/*
 * Tests two panels that send a JSON request when they are shown. The server panel runs over a real
 * loopback connection, and its test compares the ordered list of texts that reached the server.
 * The record panel is fed replies through Receive, after which the tests read back its texts,
 * whether its content is active, and the widths of its pictures. Picture downloads wait in the
 * downloader's pending list until a test completes them by index, so the test decides which
 * picture arrives and when. One helper builds a full reply, and the tests change single members of
 * it.
 */
#include "ui/panels/RecordDetailPanel.h"
#include "engine/core/Subscription.h"
#include "ui/panels/ServerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "net/TextConstantsNet.h"
#include "ui/model/PanelRequestSettings.h"
#include "ui/TextConstantsMenus.h"
#include "ui/TextConstantsServerMenu.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"

#include <algorithm>

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/ui/ReplyPanelTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Both panels are expected to send this shape; the field name and its value tell their requests
// apart.
json TimeRequest(std::string_view field, std::string_view value)
{
    return {{TextConstants::MemberType, TextConstants::MenuCommandText}, {TextConstants::MemberField, field},
        {TextConstants::MemberValue, value}};
}

// The server panel over a real connection to the loopback game server.
class ServerPanelLoopbackTest : public replytest::LoopbackPanelScene {
protected:
    // The panel is built and constructed before the connection is up, so the test has to call
    // ConnectAndWait before it shows the panel.
    ServerPanelLoopbackTest()
    {
        settings.ServerPanelValue = "shop";
        panel = engine::GameObject::Instantiate(ui::ServerPanel::CreatePrefab(), &canvas->transform())
                    .GetComponent<ui::ServerPanel>();
        panel->Construct(*connection, settings);
    }

    ui::PanelRequestSettings settings;
    ui::ServerPanel* panel = nullptr;
};

TEST_F(ServerPanelLoopbackTest, ShowingSendsOneTimeRequestAndHidingSendsNothing)
{
    ConnectAndWait();

    panel->SetVisible(true);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // The request crosses a socket, so the test waits for it to arrive before it goes on to hide
    // the panel.
    ASSERT_TRUE(server.WaitForTexts(1));

    panel->SetVisible(false);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // One socket keeps the order: whatever hiding had sent would arrive before the marker.
    const json marker {{TextConstants::MemberType, "marker"}};
    connection->Send(marker.dump());
    ASSERT_TRUE(server.WaitForTexts(2));

    // A text sent by hiding would take second place, where the marker is expected, so the
    // comparison fails even if the marker has not arrived by then.
    EXPECT_EQ(ServerTexts(), (std::vector<json> {TimeRequest(TextConstants::MenuTimeValue, "shop"), marker}));
}

class RecordDetailPanelTest : public replytest::ReplyPanelScene {
protected:
    RecordDetailPanelTest()
    {
        settings.RecordValue = "ranking";
        settings.PictureBaseUrl = "http://pictures.test/base/";
        panel = engine::GameObject::Instantiate(ui::RecordDetailPanel::CreatePrefab(), &canvas->transform())
                    .GetComponent<ui::RecordDetailPanel>();
        panel->Construct(switcher, *connection, downloader, *imageLoader, settings);
        // Makes the panel's own screen current, so that closing has a screen to leave; the first
        // test then expects world to be current.
        switcher.Show(&own);
    }

    // Shown: its Start has run and it listens.
    void Open()
    {
        panel->SetVisible(true);
        Frame();
    }

    // A reply carries two statuses: that of the message, fixed here as good, and that of the
    // record itself, set by the parameter. A test that needs a failed message overwrites the first
    // one afterwards.
    static json Record(std::vector<json> pictures, std::string_view status = TextConstants::StatusOk)
    {
        namespace tc = TextConstants;
        return {{tc::MemberType, tc::MenuCommandText}, {tc::MemberStatus, tc::StatusOk}, {tc::RecordPicturesMember, pictures},
            {tc::RecordText1Member, "one"}, {tc::RecordText2Member, "two"}, {tc::RecordText3Member, "three"},
            {tc::RecordStatusMember, status}, {tc::RecordStatusNoteMember, "in good standing"}, {tc::RecordText4Member, "four"},
            {tc::RecordText5Member, "five"}, {tc::RecordText6Member, "six"}, {tc::RecordText7Member, "seven"},
            {tc::RecordListMember, {"a", "b"}}, {tc::RecordNoteMember, "the note"}};
    }

    // Gives one width per picture slot, in slot order. The tests expect -1 for a slot that shows
    // no picture.
    std::vector<int> PictureWidths() const
    {
        std::vector<int> widths;
        for (const auto& picture : panel->Pictures)
            widths.push_back(replytest::WidthOf(picture->texture()));
        return widths;
    }

    ui::PanelRequestSettings settings;
    ui::RecordDetailPanel* panel = nullptr;
};

TEST_F(RecordDetailPanelTest, ShowingAsksForTheConfiguredRecordAndCloseGoesBack)
{

    panel->SetVisible(false);
    EXPECT_TRUE(Sent().empty());
    panel->SetVisible(true);
    EXPECT_EQ(Sent(), (std::vector<json> {TimeRequest(TextConstants::RecordRequestKey, "ranking")}));

    // No reply has come in, so the content is switched on by hand; otherwise the check after the
    // click could not tell that closing switches it off.
    panel->Content->SetActive(true);
    Frame();
    Click(*panel->CloseButton);
    EXPECT_FALSE(panel->Content->activeSelf());
    EXPECT_EQ(switcher.Current(), &world);
}

TEST_F(RecordDetailPanelTest, ShowsTheTextsListAndStatusOfAGoodRecord)
{
    Open();
    Receive(Record({}));
    std::vector<std::string> fields;
    for (const auto& field : panel->FieldTexts)
        fields.push_back(field->text());
    EXPECT_EQ(fields, (std::vector<std::string> {"one", "two", "three", "four", "five", "six", "seven"}));
    // An entry is written as a dash, a space, its text and a space, which is why the expected
    // string ends in a space.
    EXPECT_EQ(panel->ListText->text(), "- a - b ");
    EXPECT_EQ(panel->NoteText->text(), "the note");
    EXPECT_TRUE(panel->Content->activeSelf());
    EXPECT_EQ(panel->StatusText->text(), "in good standing");

    // A record whose own status is not good shows its texts but leaves the content as it was.
    panel->Content->SetActive(false);
    json declined = Record({}, "declined");
    declined[std::string(TextConstants::RecordText1Member)] = "changed";
    declined.erase(std::string(TextConstants::RecordListMember));
    Receive(declined);
    EXPECT_EQ(panel->FieldTexts[0]->text(), "changed");
    EXPECT_EQ(panel->ListText->text(), "") << "a missing list is an empty one";
    // The content was switched off by hand above, and a good record would have switched it on
    // again.
    EXPECT_FALSE(panel->Content->activeSelf());

    // Replies that are not good, of another type or unreadable are ignored.
    json failed = Record({});
    failed[std::string(TextConstants::MemberStatus)] = "failed";
    failed[std::string(TextConstants::RecordText1Member)] = "not shown";
    Receive(failed);
    // Copied from the failed reply, so it still carries "not shown". With the status made good
    // again, its type is the one reason left to ignore it.
    json other = failed;
    other[std::string(TextConstants::MemberStatus)] = TextConstants::StatusOk;
    other[std::string(TextConstants::MemberType)] = "other";
    Receive(other);
    json unreadable = Record({});
    // A number where a list belongs makes the whole reply unreadable. Its first text is "one", so
    // a half-applied reply would show in the next check.
    unreadable[std::string(TextConstants::RecordListMember)] = 5;
    Receive(unreadable);
    EXPECT_EQ(panel->FieldTexts[0]->text(), "changed");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::RecordReplyUnreadableLog));
}

TEST_F(RecordDetailPanelTest, FetchesThePicturesItHasAndLeavesTheOthersEmpty)
{
    Open();
    struct Case {
        const char* why;
        std::vector<json> pictures;
        // The full addresses expected to be requested, in slot order, with skipped pictures left
        // out.
        std::vector<std::string> fetched;
    };
    const Case cases[] = {
        {"no pictures", {}, {}},
        {"two pictures, one relative and one whole", {"faces/a.png", "https://cdn.test/b.png"},
            {"http://pictures.test/base/faces/a.png", "https://cdn.test/b.png"}},
        {"four pictures, one without an address", {"1.png", nullptr, "HTTP://cdn.test/3.png", "4.png"},
            {"http://pictures.test/base/1.png", "HTTP://cdn.test/3.png", "http://pictures.test/base/4.png"}},
        {"addresses that are not http or https are not fetched", {"file:///etc/passwd", "ftp://host/x.png", "ok.png"},
            {"http://pictures.test/base/ok.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Download indices start at 0 again for this case. The panel itself is kept, so pictures
        // from the case before must give way to the new record's.
        downloader.pending.clear();
        Receive(Record(c.pictures));
        EXPECT_EQ(downloader.Urls(), c.fetched);
        // Download i is answered with an image i + 1 pixels wide, so a slot's width tells which
        // download ended up in it.
        for (size_t i = 0; i < downloader.pending.size(); ++i)
            downloader.Complete(i, replytest::PngBytes(static_cast<int>(i) + 1, 1));
        // Works out the expected widths. In the case of four pictures the second has no address,
        // so the slots get 1, -1, 2, 3: the count moves on with downloads, not with slots.
        std::vector<int> widths(ui::RecordDetailPanel::PictureCount, -1);
        size_t next = 0;
        for (size_t slot = 0; slot < c.pictures.size(); ++slot) {
            const json& url = c.pictures[slot];
            const bool fetched = url.is_string()
                && std::find(c.fetched.begin(), c.fetched.end(), url.get<std::string>()) != c.fetched.end();
            // A relative address never matches the fetched list as written, because there it has
            // the base address in front; it is recognised by having no "://".
            const bool relative = url.is_string() && url.get<std::string>().find("://") == std::string::npos;
            if (fetched || relative)
                widths[slot] = static_cast<int>(++next);
        }
        EXPECT_EQ(PictureWidths(), widths);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string(TextConstants::RecordPictureRefusedLog) + "file:///etc/passwd"));
}

TEST_F(RecordDetailPanelTest, APictureOfAnOlderRecordOrAClosedPanelIsDropped)
{
    Open();
    Receive(Record({"old.png"}));
    Receive(Record({"new.png"}));
    ASSERT_EQ(downloader.pending.size(), 2u);
    // The older download finishes first, while the newer one is still pending. Were it accepted,
    // the slot would show width 5.
    downloader.Complete(0, replytest::PngBytes(5, 1));
    EXPECT_EQ(PictureWidths()[0], -1) << "rebound";
    downloader.Complete(1, replytest::PngBytes(6, 1));
    EXPECT_EQ(PictureWidths()[0], 6);

    Receive(Record({"late.png"}));
    panel->Close();
    // Index 2, because this test does not clear the pending list. The expected -1 rules out both
    // the late picture (7) and the one shown before (6).
    downloader.Complete(2, replytest::PngBytes(7, 1));
    EXPECT_EQ(PictureWidths()[0], -1) << "closed";
}

} // namespace
