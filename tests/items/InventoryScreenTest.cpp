#include "items/InventoryScreen.h"

#include "engine/core/GameObject.h"
#include "net/TextConstantsNet.h"

#include "tests/ui/ReplyPanelTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace {

using nlohmann::json;

// The screen on a real connection over a fake transport (the shell's reply panel scene).
class InventoryScreenTest : public replytest::ReplyPanelScene {
protected:
    InventoryScreenTest()
    {
        screen = engine::GameObject::Instantiate(items::InventoryScreen::CreatePrefab(), &canvas->transform())
                     .GetComponent<items::InventoryScreen>();
        screen->Construct(*connection, &switcher);
        screen->SetVisible(false);
    }

    items::InventoryScreen* screen = nullptr;
};

TEST_F(InventoryScreenTest, ShowingAsksForTheStoredCategory)
{
    EXPECT_TRUE(Sent().empty()) << "hiding asks for nothing";
    screen->SetVisible(true);
    screen->SelectCategory(3);
    screen->SetVisible(false);
    screen->SetVisible(true);

    const json all = {{TextConstants::MemberType, TextConstants::MessageTypeInventory}, {TextConstants::MemberTag, TextConstants::RequestTag}};
    const json third = {{TextConstants::MemberType, TextConstants::MessageTypeInventory}, {TextConstants::MemberItem, "3"},
        {TextConstants::MemberTag, TextConstants::RequestTag}};
    EXPECT_EQ(Sent(), (std::vector<json> {all, third, third}));
}

TEST_F(InventoryScreenTest, ARefreshWhileHiddenAsksForEveryItem)
{
    screen->SelectCategory(2);
    transport->sent.clear();
    screen->RequestRefresh();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(Sent()[0].contains(TextConstants::MemberItem));
}

} // namespace
