/*
 * Ties a button's click to a request sent over the connection from Construct. The listener
 * captures this, so both OnDestroy and the destructor remove it; Construct removes it too before
 * subscribing again.
 */
#include "world/PanelRequestTrigger.h"

#include "engine/ui/Button.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/requests/LightingStateRequest.h"

namespace world {


PanelRequestTrigger::~PanelRequestTrigger() { Unsubscribe(); }

void PanelRequestTrigger::Construct(net::ServerConnection& connection)
{
    Unsubscribe();
    m_connection = &connection;
    if (!source)
        return;
    // Kept apart from the public source, which may change, so the token goes back to the button
    // that issued it.
    m_subscribed = source;
    m_clickToken = source->onClick.AddListener([this] { OnSourceEvent(); });
}

void PanelRequestTrigger::OnDestroy() { Unsubscribe(); }

void PanelRequestTrigger::Unsubscribe()
{
    if (m_subscribed && m_clickToken)
        m_subscribed->onClick.RemoveListener(*m_clickToken.value);
    m_clickToken.value.reset();
    m_subscribed = nullptr;
}

void PanelRequestTrigger::OnSourceEvent()
{
    if (m_connection)
        m_connection->Send(net::JsonHelper::Serialize(net::LightingStateRequest {}));
}

} // namespace world
