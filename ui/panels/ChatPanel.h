#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/loop/Coroutine.h"
#include "ui/model/ChatChannel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class ScrollRect;
class Dropdown;
class GameObject;
class InputField;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace ui {

class ContactRow;
class IChatService;
class IChatWindow;
class TextBlockRow;

// The chat window's content: a dropdown of contacts (everyone first), the input with a grid of
// sprite buttons that append sprite tags to it, the send and close buttons, two buttons that
// open side panels, and the line and contact rows, rebuilt by one restartable routine each time
// the chat service reports a change. The chat service owns the lines, the contacts and the
// sending. Contact names come from other players: the dropdown's caption and the contact rows
// show them without rich text; line rows show IChatService::DisplayText, in which what players
// typed is escaped. Main thread only.
class ChatPanel : public engine::Behaviour {
public:
    static constexpr float RowGap = 10.0f;
    // The channel of a line sent to everyone.
    static constexpr ChatChannel SendChannel = ChatChannel::First;

    ChatPanel() = default;

    void Construct(IChatService& chat, IChatWindow& chatWindow);

    // Runs the row routine; it must be active while the panel is.
    engine::Ref<engine::Behaviour> CoroutineHost;
    engine::Ref<engine::ScrollRect> MessageScroll;
    engine::Ref<engine::RectTransform> MessageContent;
    engine::Ref<engine::RectTransform> PartnerContent;
    engine::Ref<engine::GameObject> SidePanelA;
    engine::Ref<engine::GameObject> SidePanelB;
    // Cloned once per line and per partner; they may be prefabs of their own.
    engine::Ref<TextBlockRow> MessageRowTemplate;
    engine::Ref<ContactRow> PartnerRowTemplate;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> ButtonA;
    engine::Ref<engine::Button> ButtonB;
    engine::Ref<engine::Button> SendButton;
    engine::Ref<engine::Dropdown> PartnerDropdown;
    engine::Ref<engine::Transform> SpriteGridContent;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    engine::Ref<engine::Button> SpriteButtonTemplate;
    engine::Ref<engine::InputField> Input;
    // Entry 0 is the default icon; entries 1 to 4 belong to the four known partner kinds.
    std::vector<std::shared_ptr<engine::Sprite>> KindIcons;

    // Wires the buttons, builds the sprite grid (8 a row, 150 apart, growing downwards), then
    // subscribes and rebuilds.
    void Start() override;
    // Subscribes, closes the side panels and rebuilds.
    void OnEnable() override;
    void OnDisable() override;

    // Sends the trimmed input to the contact chosen in the dropdown, or on SendChannel for the
    // first option. Blank input sends nothing and stays. The input is cleared after sending.
    void Send();
    // The click of a contact row: chooses the contact's dropdown entry; an empty or unknown key
    // changes nothing.
    void SelectContact(const std::string& key);
    void AppendSpriteTag(int index);
    // Lists everyone and the service's contacts, keeping the entry of the same display text
    // chosen when there still is one.
    void RebuildPartnerDropdown();
    // Starts a new row build that supersedes the running one; skipped while the panel's own
    // object is inactive (the next enable rebuilds). The build makes the rows, stacks them at the
    // end of that frame (each RowGap below the one before) and scrolls to the newest at the end
    // of the next; a newer build stops it before its next step.
    void RestartRows();
    void ClearRows();
    // The icon of a partner kind, the default icon for any other kind; null without icons.
    std::shared_ptr<engine::Sprite> KindIcon(std::string_view kind) const;

    const std::vector<engine::Ref<TextBlockRow>>& MessageRows() const { return m_messageRows; }
    const std::vector<engine::Ref<ContactRow>>& PartnerRows() const { return m_partnerRows; }
    bool RowsRunning() const { return static_cast<bool>(m_runningRows); }

private:
    static engine::Routine RebuildRoutine(engine::Ref<ChatPanel> panel, int rebuild);
    void BuildSpriteGrid();
    void Subscribe();
    void Unsubscribe();
    void OnChatChanged();
    void StackRows();

    engine::Transient<IChatService*> m_chat;
    engine::Transient<IChatWindow*> m_chatWindow;
    engine::Transient<std::vector<engine::Ref<TextBlockRow>>> m_messageRows;
    engine::Transient<std::vector<engine::Ref<ContactRow>>> m_partnerRows;
    engine::Subscriptions m_rowSubscriptions;
    engine::Transient<std::string> m_selectedPartnerText;
    engine::Subscriptions m_subscriptions;
    engine::Transient<int> m_rebuildCount;
    engine::Transient<engine::Coroutine> m_runningRows;
};

} // namespace ui
