/*
 * Tests the message panel, which shows pages sent by the server, turns clicks on option rows into
 * requests, and fetches a picture named in the page text. Small builders make the three reply
 * types: one opens the panel with a page, one replaces the page in place, and one closes it. Most
 * tests push such replies straight in with Receive() and read the sent requests, the screen
 * switcher and the pending downloads; the last one runs the same exchange over a loopback server.
 * The scene starts on the world screen, which is where closing returns.
 */
#include "ui/panels/MessagePanel.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "net/TextConstantsNet.h"
#include "ui/widgets/MessageOptionRow.h"
#include "ui/model/MessagePage.h"
#include "ui/prefabs/ReplyPanelPrefabs.h"
#include "ui/TextConstantsReplyPanels.h"

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/ui/ReplyPanelTestSupport.h"

namespace {

using nlohmann::json;
using replytest::HeightOf;
using replytest::TopOf;
using replytest::WidthOf;

// A null page leaves the page member out altogether, as in a closing message, instead of sending
// it as null.
json Message(std::string_view type, json page = nullptr, std::string_view status = TextConstants::StatusOk)
{
    json message {{TextConstants::MemberType, type}, {TextConstants::MemberStatus, status}};
    if (!page.is_null())
        message[TextConstants::MessagePageMember] = std::move(page);
    return message;
}

json Page(std::string title, std::string text, json options)
{
    return {{TextConstants::PageTitleMember, title}, {TextConstants::PageTextMember, text},
        {TextConstants::PageOptionsMember, std::move(options)}};
}

json Opening(json page) { return Message(TextConstants::MessageTypeMenu1, std::move(page)); }
json NextPage(json page) { return Message(TextConstants::MessageTypeMenu2, std::move(page)); }
json Closing() { return Message(TextConstants::MessageTypeMenu3); }

// Mirrors how the panel joins title and text, so the tests compare the whole displayed string.
std::string PageTextOf(const std::string& title, const std::string& text)
{
    return std::string(TextConstants::ItemTextPrefix) + title + std::string(TextConstants::MessageTitleSuffix) + text;
}

// Builds the panel from its prefab on the scene's canvas, over whichever connection the scene has.
template<typename Scene>
class MessagePanelScene : public Scene {
protected:
    using Scene::Scene;

    // Runs after all constructors, so the connection, the switcher and the image loader of the
    // base scene are ready. The base is a template parameter, which is why its members are reached
    // through this->.
    void SetUp() override
    {
        auto& instance = engine::GameObject::Instantiate(ui::ReplyPanelPrefabs::BuildMessagePanel(), &this->canvas->transform());
        panel = instance.template GetComponent<ui::MessagePanel>();
        panel->Construct(*this->connection, this->switcher, this->own, this->downloader, *this->imageLoader);
    }

    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        // Rows are listed in display order, and the leave row comes last.
        for (const auto& row : panel->Rows())
            labels.push_back(row->Label->text());
        return labels;
    }
    bool PictureShown() const { return panel->Picture->gameObject().activeSelf(); }

    ui::MessagePanel* panel = nullptr;
};

using MessagePanelTest = MessagePanelScene<replytest::ReplyPanelScene>;

TEST_F(MessagePanelTest, APageStacksItsOptionsAndTheLeaveRow)
{
    // The JSON library turns a brace list of pairs into an object when every pair starts with a
    // string. The number 1 in the first option keeps this list an array.
    Receive(Opening(Page("Harbour", "Where to?", {{1, "North"}, {"south", "South"}})));

    EXPECT_EQ(switcher.Current(), &own);
    // Opening a page switches from the world to the panel's own screen.
    EXPECT_EQ(switcher.Previous(), &world);
    EXPECT_EQ(panel->PageText->text(), PageTextOf("Harbour", "Where to?"));
    EXPECT_EQ(Labels(), (std::vector<std::string> {"North", "South", std::string(TextConstants::LeaveOptionLabel)}));
    // Rows 30 high: 50 below the content's top, 5 apart; 50 below the leave row.
    EXPECT_EQ(TopOf(*panel->Rows()[0]), 50.0f);
    EXPECT_EQ(TopOf(*panel->Rows()[1]), 85.0f);
    // Each row starts 30 + 5 below the one before: 50, 85, 120. The content ends at 120 + 30 + 50
    // = 200.
    EXPECT_EQ(TopOf(*panel->Rows()[2]), 120.0f);
    EXPECT_EQ(HeightOf(*panel->Content), 200.0f);
    EXPECT_FALSE(PictureShown());
    EXPECT_TRUE(downloader.pending.empty()) << "a text without a picture fetches nothing";
}

TEST_F(MessagePanelTest, ClickingARowSendsItsRequestAndLeavesThePageAsItIs)
{
    // Three kinds of option value; with the leave row that makes four rows.
    Receive(Opening(Page("Harbour", "Where to?", {{7, "Seven"}, {json::object({{"a", 1}}), "Object"}, {true, "Flag"}})));
    ASSERT_EQ(panel->Rows().size(), 4u);

    Click(*panel->Rows()[0]);
    Click(*panel->Rows()[1]);
    Click(*panel->Rows()[2]);
    Click(*panel->Rows()[3]);

    const json value {{TextConstants::MemberType, TextConstants::MessageTypeMenu2}, {TextConstants::MemberTag, TextConstants::RequestTag}};
    // Every value goes out as a string, whatever its JSON type was: 7 becomes "7", the object its
    // compact dump, true becomes "true". The leave request has another type and carries no value.
    auto valued = [&](std::string text) {
        json request = value;
        request[TextConstants::MemberValue] = std::move(text);
        return request;
    };
    const json leave {{TextConstants::MemberType, TextConstants::MessageTypeMenu3}, {TextConstants::MemberTag, TextConstants::RequestTag}};
    // All four clicks are sent in order, so a click does not block the rows while an answer is
    // outstanding.
    EXPECT_EQ(Sent(), (std::vector<json> {valued("7"), valued(R"({"a":1})"), valued("true"), leave}));
    EXPECT_EQ(Labels().size(), 4u) << "only the server's answer changes the page";
    EXPECT_EQ(switcher.Current(), &own);
}

TEST_F(MessagePanelTest, TheSecondTypeReplacesThePageAndTheThirdGoesBack)
{
    Receive(Opening(Page("One", "first", {{1, "A"}, {2, "B"}})));
    // A copy of the references, not of the rows. Once the next page has replaced the rows, the
    // first reference must test false.
    const auto firstRows = panel->Rows();
    Receive(NextPage(Page("Two", "second", {{3, "C"}})));

    EXPECT_EQ(Labels(), (std::vector<std::string> {"C", std::string(TextConstants::LeaveOptionLabel)}));
    EXPECT_EQ(panel->Content->transform().childCount(), 2u) << "the first page's rows are gone";
    EXPECT_FALSE(firstRows[0]);
    EXPECT_EQ(panel->PageText->text(), PageTextOf("Two", "second"));

    // A second opening page while open stays on the panel without making it its own previous.
    Receive(Opening(Page("Three", "third", json::array())));
    EXPECT_EQ(switcher.Previous(), &world);

    Receive(Closing());
    EXPECT_EQ(switcher.Current(), &world);
    // Two opening pages arrived, yet the own screen was entered once. The second closing message
    // adds no entry either.
    EXPECT_EQ(screenLog, (std::vector<std::string> {"world.Exit", "own.Enter", "own.Exit", "world.Enter"}));

    Receive(Closing());
    EXPECT_EQ(switcher.Current(), &world) << "a closed panel does not close again";
    EXPECT_EQ(screenLog.size(), 4u);
}

TEST_F(MessagePanelTest, FailedAndForeignRepliesDoNothing)
{
    // The panel has not been opened yet, and this reply fills it without switching screens. The
    // rows give the loop below something to compare with.
    Receive(NextPage(Page("Kept", "kept", {{1, "A"}})));
    ASSERT_EQ(switcher.Current(), &world) << "the second type fills in place without opening";
    const auto rows = panel->Rows();

    const json page = Page("New", "new", {{2, "B"}});
    const struct {
        const char* why;
        json message;
    } cases[] = {
        {"a failed opening", Message(TextConstants::MessageTypeMenu1, page, TextConstants::StatusDeclined)},
        {"a failed next page", Message(TextConstants::MessageTypeMenu2, page, TextConstants::StatusDeclined)},
        {"a status that differs in case", Message(TextConstants::MessageTypeMenu1, page, "OK")},
        {"another type", Message(TextConstants::MessageTypeReply, page)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Receive(c.message);
        // Equal references mean that the rows were not rebuilt, which comparing labels alone would
        // not show.
        EXPECT_EQ(panel->Rows(), rows);
        EXPECT_EQ(switcher.Current(), &world);
    }

    // Opened directly through the switcher, so that the failed close has an open panel to leave
    // alone.
    switcher.Show(&own);
    Receive(Message(TextConstants::MessageTypeMenu3, nullptr, TextConstants::StatusDeclined));
    EXPECT_EQ(switcher.Current(), &own) << "a failed close keeps the panel open";
    // Failed and foreign replies are normal traffic for the panel: they are ignored without an
    // error in the log.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(MessagePanelTest, APictureNamedInTheTextIsFetchedAndShownWhenItArrives)
{
    Receive(Opening(Page("Map", "Look [picture='old harbour/map.png'] here", json::array())));

    // Only the tag itself is cut out; the spaces on both sides of it stay, hence the two in a row.
    EXPECT_EQ(panel->PageText->text(), PageTextOf("Map", "Look  here")) << "the tag leaves the text";
    // The name is one escaped path segment under the picture address.
    EXPECT_EQ(downloader.Urls(), (std::vector<std::string> {std::string(TextConstants::TextPrefix) + "old%20harbour%2Fmap.png"}));
    EXPECT_FALSE(PictureShown());

    // Downloads are completed by hand, by their index in the order of requests, so the test
    // decides when the picture arrives.
    downloader.Complete(0, replytest::PngBytes(6, 6));
    EXPECT_TRUE(PictureShown());
    EXPECT_EQ(WidthOf(panel->Picture->texture()), 6);

    // Every page starts with the picture hidden.
    Receive(NextPage(Page("Plain", "no picture", json::array())));
    EXPECT_FALSE(PictureShown());
}

TEST_F(MessagePanelTest, APictureOfAnEarlierPageThatArrivesLateIsDropped)
{
    Receive(Opening(Page("A", "[picture='a.png']", json::array())));
    // The second page replaces the first while a.png is still pending. Its second tag is not
    // fetched and stays in the text as written.
    Receive(NextPage(Page("B", "[picture='b.png'] and [picture='c.png']", json::array())));
    ASSERT_EQ(downloader.Urls().size(), 2u) << "only the first tag of a page counts";
    EXPECT_EQ(panel->PageText->text(), PageTextOf("B", " and [picture='c.png']"));

    // The sizes tell the pictures apart: the late 2 x 2 belongs to the old page and must not show,
    // while the 3 x 3 is the current page's.
    downloader.Complete(0, replytest::PngBytes(2, 2));
    EXPECT_FALSE(PictureShown());
    downloader.Complete(1, replytest::PngBytes(3, 3));
    EXPECT_TRUE(PictureShown());
    EXPECT_EQ(WidthOf(panel->Picture->texture()), 3);

    // A failed download or bytes that do not decode leave the picture hidden.
    Receive(NextPage(Page("C", "[picture='c.png']", json::array())));
    // Three bytes that are no image. The download succeeds, so it is the decoding that fails here.
    downloader.Complete(2, std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t> {1, 2, 3}));
    EXPECT_FALSE(PictureShown());
}

// In a URL, ".." means the parent path and so names no picture. The last case has a name of 201
// characters, which is over the limit.
TEST_F(MessagePanelTest, PictureTagsThatNameNothingFetchNothing)
{
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"an empty name", "[picture='']"},
        {"a dot segment", "[picture='..']"},
        {"an unclosed tag", "[picture='a.png'"},
        {"a name past the length bound", "[picture='" + std::string(201, 'a') + "']"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Receive(NextPage(Page("T", c.text, json::array())));
        // Nothing is ever completed in this loop, so a fetch started by any case would still be
        // pending.
        EXPECT_TRUE(downloader.pending.empty());
        EXPECT_FALSE(PictureShown());
    }
    // A long text without a tag is searched without trouble.
    Receive(NextPage(Page("T", std::string(200000, '['), json::array())));
    // The one row is the leave row, which shows that the page was built to its end.
    EXPECT_EQ(panel->Rows().size(), 1u);
}

TEST_F(MessagePanelTest, AMalformedOptionEndsTheOptionsBeforeTheLeaveRow)
{
    // The second option lacks its label. Options are read in order and reading stops there, so "C"
    // is dropped although it is well formed.
    Receive(Opening(Page("T", "t", {{1, "A"}, {2}, {3, "C"}})));

    EXPECT_EQ(Labels(), (std::vector<std::string> {"A", std::string(TextConstants::LeaveOptionLabel)}));
    // The leave row moves up to directly below the one option that was kept: 50 + 30 + 5 = 85.
    EXPECT_EQ(TopOf(*panel->Rows()[1]), 85.0f);
    // The number after the log text is the zero-based index of the bad option.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string(TextConstants::MessageOptionMalformedLog) + "1"));

    Receive(NextPage(Page("T", "t", {"not an array"})));
    EXPECT_EQ(Labels(), (std::vector<std::string> {std::string(TextConstants::LeaveOptionLabel)}));
}

TEST_F(MessagePanelTest, AnUnreadablePageIsLoggedAndSkipped)
{
    Receive(NextPage(Page("Kept", "kept", {{1, "A"}})));
    const auto rows = panel->Rows();

    json textTitle = Page("x", "x", json::array());
    // Replaces the title of an otherwise valid page, so the wrong type of that one member is the
    // only fault.
    textTitle[TextConstants::PageTitleMember] = 5;
    const struct {
        const char* why;
        json page;
    } cases[] = {
        {"options that are not an array", Page("x", "x", {{"a", 1}})},
        {"a title that is a number", textTitle},
        {"a page that is a text", "page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case, or the error of an earlier one would satisfy the check below.
        log.Clear();
        Receive(Opening(c.page));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::MessagePageUnreadableLog));
        // The page is read completely before anything changes, so the old rows survive even though
        // this was an opening message.
        EXPECT_EQ(panel->Rows(), rows);
        EXPECT_EQ(switcher.Current(), &world) << "an unreadable page opens nothing";
    }
}

// The loopback game server answers the panel's requests the way the real one does.
struct ServerHolder {
    support::ScopedPersistentData data;
    support::FakeGameServer server;
};

// The holder comes first among the bases because the scene's constructor needs the running
// server's configuration text. It also means that the server is stopped only after the scene and
// its connection are gone.
class MessagePanelLoopbackBase : protected ServerHolder, public replytest::ReplyPanelScene {
protected:
    MessagePanelLoopbackBase()
        : replytest::ReplyPanelScene(server.ClientConfigText())
    {
    }
};

using MessagePanelLoopbackTest = MessagePanelScene<MessagePanelLoopbackBase>;

TEST_F(MessagePanelLoopbackTest, ChoosingAndLeavingRunAgainstTheServer)
{
    // Both answers are registered before the client connects, so no request can arrive ahead of
    // its reply.
    server.On(TextConstants::MessageTypeMenu2).Reply(NextPage(Page("Pier", "at the pier", {{9, "Sail"}})).dump());
    server.On(TextConstants::MessageTypeMenu3).Reply(Closing().dump());
    connection->Connect();
    ASSERT_TRUE(server.WaitForConnections(1));
    // The server sends the first page unasked, as no request comes before an opening message.
    server.Latest()->Send(Opening(Page("Harbour", "Where to?", {{4, "Pier"}})).dump());
    // The message crosses a real socket, so frames are run until the option and the leave row are
    // there.
    ASSERT_TRUE(FramesUntil([this] { return panel->Rows().size() == 2; }));
    EXPECT_EQ(switcher.Current(), &own);

    Click(*panel->Rows()[0]);
    ASSERT_TRUE(FramesUntil([this] { return panel->PageText->text() == PageTextOf("Pier", "at the pier"); }));
    EXPECT_EQ(Labels(), (std::vector<std::string> {"Sail", std::string(TextConstants::LeaveOptionLabel)}));

    Click(*panel->Rows()[1]);
    ASSERT_TRUE(FramesUntil([this] { return switcher.Current() == &world; }));

    ASSERT_TRUE(server.WaitForTexts(2));
    const auto texts = server.ReceivedTexts();
    // The click on "Pier" and the leave click are the only requests; neither opening nor replacing
    // a page sends anything.
    ASSERT_EQ(texts.size(), 2u);
    // Compared as parsed JSON, so the order of the members in the text does not matter. The
    // option's number 4 arrives as the string "4".
    EXPECT_EQ(json::parse(texts[0]),
        (json {{TextConstants::MemberType, TextConstants::MessageTypeMenu2}, {TextConstants::MemberValue, "4"}, {TextConstants::MemberTag, TextConstants::RequestTag}}));
    EXPECT_EQ(json::parse(texts[1]), (json {{TextConstants::MemberType, TextConstants::MessageTypeMenu3}, {TextConstants::MemberTag, TextConstants::RequestTag}}));
}

} // namespace
