#include "items/InventoryScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/TextConstantsItems.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/requests/InventoryItemRequestB.h"
#include "net/requests/InventoryRequest.h"
#include "ui/AliveCall.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"

#include <string>

namespace items {

engine::GameObject& InventoryScreen::CreatePrefab()
{
    using ui::PrefabParts;
    engine::GameObject& root = PrefabParts::Root(TextConstants::InventoryScreenName, {720.0f, 520.0f});
    auto& screen = root.AddComponent<InventoryScreen>();
    const engine::Vector2 top {0.5f, 1.0f};
    screen.HeaderText
        = PrefabParts::TextAt(root, TextConstants::InventoryHeaderName, top, {680.0f, 32.0f}, {0.0f, -10.0f});
    screen.SlotsRoot
        = PrefabParts::Element(root, TextConstants::SlotsRootName, {0.0f, 1.0f}, {220.0f, 400.0f}, {10.0f, -52.0f})
              .transform();
    engine::GameObject& bag
        = PrefabParts::Element(root, TextConstants::BagGridName, {1.0f, 1.0f}, {470.0f, 400.0f}, {-10.0f, -52.0f});
    screen.GridContent = &PrefabParts::RectOf(bag);
    screen.DetailsText = PrefabParts::TextAt(
        root, TextConstants::InventoryDetailsName, {0.0f, 0.0f}, {560.0f, 48.0f}, {10.0f, 10.0f});
    screen.BackButton = PrefabParts::Button(root, TextConstants::InventoryBackName, TextConstants::InventoryBackLabel,
        {1.0f, 0.0f}, {120.0f, 40.0f}, {-10.0f, 14.0f});
    return root;
}

void InventoryScreen::Construct(net::ServerConnection& connection, ui::ScreenSwitcher* switcher)
{
    m_connection = &connection;
    m_switcher = switcher;
    Init();
    if (BackButton)
        BackButton->onClick.AddListener(ui::AliveCall(engine::Ref<InventoryScreen>(this), &InventoryScreen::GoBack));
}

void InventoryScreen::Start() { Init(); }

void InventoryScreen::SetVisible(bool visible)
{
    gameObject().SetActive(visible);
    if (!visible)
        return;
    Init();
    RequestCategory(m_category);
}

void InventoryScreen::RequestRefresh()
{
    if (!m_connection)
        return;
    if (isActiveAndEnabled())
        RequestCategory(m_category);
    else
        RequestCategory(AllCategories);
}

void InventoryScreen::SelectCategory(std::int32_t category)
{
    m_category = category;
    RequestCategory(category);
}

void InventoryScreen::GoBack()
{
    if (m_switcher)
        m_switcher->Show(m_switcher->Previous());
}

void InventoryScreen::Init()
{
    if (m_initialised)
        return;
    m_initialised = true;
    if (!SlotsRoot)
        SlotsRoot = transform().Find(TextConstants::SlotsRootName);
    if (!GridContent) {
        if (auto* bag = transform().Find(TextConstants::BagGridName))
            GridContent = dynamic_cast<engine::RectTransform*>(bag);
    }
}

void InventoryScreen::RequestCategory(std::int32_t category)
{
    if (!m_connection)
        return;
    if (category < 0) {
        m_connection->Send(net::JsonHelper::Serialize(net::InventoryRequest {}));
        return;
    }
    net::InventoryItemRequestB request;
    request.Item = std::to_string(category);
    m_connection->Send(net::JsonHelper::Serialize(request));
}

} // namespace items
