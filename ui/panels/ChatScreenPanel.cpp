/*
 * Ties the chat window's frame to a message list that is a separate component, with Start and
 * SetVisible both passing through EnsureInjected so that the list has its services before it is
 * shown.
 */
#include "ui/panels/ChatScreenPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/ports/IChatWindow.h"
#include "ui/ports/IScrollListPanel.h"
#include "ui/TextConstantsPanels.h"

namespace ui {


void ChatScreenPanel::Construct(IChatWindow& chatWindow, engine::Container& container)
{
    m_chatWindow = &chatWindow;
    m_container = &container;
}

void ChatScreenPanel::Start()
{
    EnsureInjected();
    if (CloseButton)
        CloseButton->onClick.AddListener([this] { Close(); });
}

void ChatScreenPanel::SetVisible(bool visible)
{
    EnsureInjected();
    gameObject().SetActive(visible);
    // The list is a panel of its own: it goes with the frame.
    if (IScrollListPanel* list = List())
        list->SetVisible(visible);
}

void ChatScreenPanel::Close()
{
    if (m_chatWindow)
        m_chatWindow->Close();
}

IScrollListPanel* ChatScreenPanel::List() const
{
    if (!MessageList)
        return nullptr;
    auto* list = dynamic_cast<IScrollListPanel*>(MessageList.get());
    if (!list)
        engine::Debug::LogError(TextConstants::ChatListNotAListLog);
    return list;
}

// The flag is set only once a list has been injected: without a container or a usable list nothing
// is recorded, and the next Start or SetVisible tries again.
void ChatScreenPanel::EnsureInjected()
{
    if (m_injected || !m_container)
        return;
    if (IScrollListPanel* list = List()) {
        list->InjectFrom(*m_container);
        m_injected = true;
    }
}

} // namespace ui
