#include "ui/panels/RecordDetailPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AliveCall.h"
#include "ui/model/PanelRequestSettings.h"
#include "ui/screens/PanelShowRequest.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsMenus.h"

namespace ui {


engine::GameObject& RecordDetailPanel::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::RecordDetailPanelName, {760.0f, 560.0f});
    auto& panel = root.AddComponent<RecordDetailPanel>();
    panel.CloseButton = PrefabParts::Button(root, TextConstants::RecordDetailCloseName,
        TextConstants::RecordDetailCloseLabel, {1.0f, 1.0f}, {100.0f, 40.0f}, {-10.0f, -10.0f});
    engine::GameObject& content
        = PrefabParts::Element(root, TextConstants::RecordDetailContentName, {0.5f, 0.0f}, {740.0f, 480.0f}, {0.0f, 10.0f});
    panel.Content = content;
    panel.StatusText
        = PrefabParts::TextAt(content, TextConstants::RecordDetailStatusName, {0.5f, 1.0f}, {720.0f, 32.0f});
    content.SetActive(false);
    return root;
}

void RecordDetailPanel::Construct(
    ScreenSwitcher& screens, net::ServerConnection& connection, PanelRequestSettings& settings)
{
    m_screens = &screens;
    m_connection = &connection;
    m_settings = &settings;
}

void RecordDetailPanel::Start()
{
    if (CloseButton)
        CloseButton->onClick.AddListener(AliveCall(engine::Ref<RecordDetailPanel>(this), &RecordDetailPanel::Close));
}

void RecordDetailPanel::SetVisible(bool visible)
{
    PanelShowRequest::SetVisible(
        *this, visible, m_connection, TextConstants::RecordRequestKey, m_settings ? &m_settings->RecordValue : nullptr);
}

void RecordDetailPanel::Close()
{
    if (Content)
        Content->SetActive(false);
    if (m_screens)
        m_screens->Show(m_screens->Previous());
}

} // namespace ui
