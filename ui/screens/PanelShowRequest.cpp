/*
 * Sets the panel's active state, then sends a JSON request if the panel is being shown.
 */
#include "ui/screens/PanelShowRequest.h"

#include "engine/core/GameObject.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/requests/MenuTimeRequest.h"

namespace ui {

void PanelShowRequest::SetVisible(engine::Component& panel, bool visible, net::ServerConnection* connection,
    std::string_view field, const std::string* value)
{
    panel.gameObject().SetActive(visible);
    // The object is already switched here, so missing wiring skips only the request.
    if (!visible || !connection || !value)
        return;
    net::MenuTimeRequest request;
    request.Field = std::string(field);
    request.Value = *value;
    connection->Send(net::JsonHelper::Serialize(request));
}

} // namespace ui
