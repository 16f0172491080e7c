#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/ports/IScrollListPanel.h"

#include <optional>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace ui {

class IChatService;

// The chat window's message list: one text that shows the chat service's lines, and an input
// with a send button. It follows the service's changes while it is enabled. Without a chat
// service it stays empty and sends nothing. Main thread only.
class ScrollListPanel : public engine::Behaviour, public IScrollListPanel {
public:
    ScrollListPanel() = default;
    // A copy takes the wiring, not the service or the subscription.
    ScrollListPanel(const ScrollListPanel& other);

    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::InputField> Input;
    engine::Ref<engine::Button> SendButton;

    // ScrollListPanel on a root with the message text above the input and the send button.
    static engine::GameObject& CreatePrefab();

    // The chat service outlives the panel. A shown panel starts following it at once.
    void Construct(IChatService* chat);

    void SetVisible(bool visible) override;
    void InjectFrom(engine::Container& container) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the service's lines, oldest first.
    void Refresh();
    // Sends the trimmed input to everyone and empties it; blank input is not sent.
    void Send();

private:
    void Subscribe();
    void Unsubscribe();

    IChatService* m_chat = nullptr;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
