/*
 * Builds the titled server panel and passes its visibility on to PanelShowRequest, together with
 * the connection and the configured value that Construct supplied.
 */
#include "ui/panels/ServerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "net/TextConstantsNet.h"
#include "ui/model/PanelRequestSettings.h"
#include "ui/screens/PanelShowRequest.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsMenus.h"

namespace ui {


engine::GameObject& ServerPanel::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::ServerPanelName, {760.0f, 560.0f});
    auto& panel = root.AddComponent<ServerPanel>();
    panel.Title = PrefabParts::TextAt(root, TextConstants::ServerPanelTitleName, {0.5f, 1.0f}, {400.0f, 32.0f},
        {0.0f, -10.0f});
    panel.Title->SetText(std::string(TextConstants::ServerPanelTitle));
    return root;
}

void ServerPanel::Construct(net::ServerConnection& connection, PanelRequestSettings& settings)
{
    m_connection = &connection;
    m_settings = &settings;
}

void ServerPanel::SetVisible(bool visible)
{
    // The address of the setting is passed rather than a copy held since Construct, so a value
    // changed in between is the one used. Before Construct both pointers are null.
    PanelShowRequest::SetVisible(
        *this, visible, m_connection, TextConstants::MenuTimeValue, m_settings ? &m_settings->ServerPanelValue : nullptr);
}

} // namespace ui
