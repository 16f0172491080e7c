#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "ui/ports/IPanelView.h"

namespace engine {
class Button;
class Container;
} // namespace engine

namespace ui {

class IChatWindow;
class IScrollListPanel;

// The chat window's frame: a close button and the chat message list. The panel screens show and
// hide it. The message list receives its services from the container once, on the first Start
// or SetVisible, whichever comes first. Main thread only.
class ChatScreenPanel : public engine::Behaviour, public IPanelView {
public:
    ChatScreenPanel() = default;

    void Construct(IChatWindow& chatWindow, engine::Container& container);

    engine::Ref<engine::Button> CloseButton;
    // A component that implements IScrollListPanel.
    engine::Ref<engine::Component> MessageList;

    void Start() override;
    // Injects the list when that is still to do and switches the frame and the list (a show of a
    // shown list refreshes it).
    void SetVisible(bool visible) override;
    // Closes the chat window.
    void Close();

    bool ListInjected() const { return m_injected; }

private:
    IScrollListPanel* List() const;
    void EnsureInjected();

    engine::Transient<IChatWindow*> m_chatWindow;
    engine::Transient<engine::Container*> m_container;
    engine::Transient<bool> m_injected;
};

} // namespace ui
