#include "ui/panels/RecordDetailPanel.h"
#include "engine/core/Subscription.h"
#include "ui/panels/ServerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "net/TextConstantsNet.h"
#include "ui/model/PanelRequestSettings.h"

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/ui/ReplyPanelTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json TimeRequest(std::string_view field, std::string_view value)
{
    return {{TextConstants::MemberType, TextConstants::MenuCommandText}, {TextConstants::MemberField, field},
        {TextConstants::MemberValue, value}};
}

struct ServerHolder {
    support::ScopedPersistentData data;
    support::FakeGameServer server;
};

// The server panel over a real connection to the loopback game server.
class ServerPanelLoopbackTest : protected ServerHolder, public replytest::ReplyPanelScene {
protected:
    ServerPanelLoopbackTest()
        : replytest::ReplyPanelScene(server.ClientConfigText())
    {
        settings.ServerPanelValue = "shop";
        panel = engine::GameObject::Instantiate(ui::ServerPanel::CreatePrefab(), &canvas->transform())
                    .GetComponent<ui::ServerPanel>();
        panel->Construct(*connection, settings);
    }

    void ConnectAndWait()
    {
        bool opened = false;
        subscriptions += connection->Opened.Add([&opened] { opened = true; });
        connection->Connect();
        ASSERT_TRUE(FramesUntil([&opened] { return opened; }));
        ASSERT_TRUE(server.WaitForConnections(1));
    }

    std::vector<json> ServerTexts() const
    {
        std::vector<json> texts;
        for (const auto& text : server.ReceivedTexts())
            texts.push_back(json::parse(text));
        return texts;
    }

    ui::PanelRequestSettings settings;
    ui::ServerPanel* panel = nullptr;
    engine::Subscriptions subscriptions;
};

TEST_F(ServerPanelLoopbackTest, ShowingSendsOneTimeRequestAndHidingSendsNothing)
{
    ConnectAndWait();

    panel->SetVisible(true);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    ASSERT_TRUE(server.WaitForTexts(1));

    panel->SetVisible(false);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // One socket keeps the order: whatever hiding had sent would arrive before the marker.
    const json marker {{TextConstants::MemberType, "marker"}};
    connection->Send(marker.dump());
    ASSERT_TRUE(server.WaitForTexts(2));

    EXPECT_EQ(ServerTexts(), (std::vector<json> {TimeRequest(TextConstants::MenuTimeValue, "shop"), marker}));
}

using RecordDetailPanelTest = replytest::ReplyPanelScene;

TEST_F(RecordDetailPanelTest, ShowingAsksForTheConfiguredRecordAndCloseGoesBack)
{
    ui::PanelRequestSettings settings;
    settings.RecordValue = "ranking";
    auto* panel = engine::GameObject::Instantiate(ui::RecordDetailPanel::CreatePrefab(), &canvas->transform())
                      .GetComponent<ui::RecordDetailPanel>();
    panel->Construct(switcher, *connection, settings);
    switcher.Show(&own);

    panel->SetVisible(false);
    EXPECT_TRUE(Sent().empty());
    panel->SetVisible(true);
    EXPECT_EQ(Sent(), (std::vector<json> {TimeRequest(TextConstants::RecordRequestKey, "ranking")}));

    panel->Content->SetActive(true);
    Frame();
    Click(*panel->CloseButton);
    EXPECT_FALSE(panel->Content->activeSelf());
    EXPECT_EQ(switcher.Current(), &world);
}

} // namespace
