#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace ui {

class ChatPartnerRow;
class IChatService;
class IChatWindow;
class TextBlockRow;

// The chat window's content: a dropdown of partners (everyone first), the input with a grid of
// sprite buttons that append sprite tags to it, the send and close buttons, two buttons that
// open side panels, and the message and partner rows, rebuilt by one restartable routine each
// time the chat service reports a change. The chat service owns the lines, the partners and the
// sending. Partner names come from other players: the dropdown's caption and the partner rows
// show them without rich text; message rows show IChatService::FormatLine, which escapes what
// players typed. Main thread only.
class ChatPanel : public engine::Behaviour {
public:
    static constexpr int SpritesPerRow = 8;
    static constexpr float SpriteSpacing = 150.0f;

    ChatPanel() = default;
    // A copy takes the wiring and the assets, not the services, the rows or the state.
    ChatPanel(const ChatPanel& other);

    void Construct(IChatService& chat, IChatWindow& chatWindow);

    // Runs the row routine; it must be active while the panel is.
    engine::Ref<engine::Behaviour> CoroutineHost;
    engine::Ref<engine::RectTransform> MessageContent;
    engine::Ref<engine::RectTransform> PartnerContent;
    engine::Ref<engine::GameObject> SidePanelA;
    engine::Ref<engine::GameObject> SidePanelB;
    // Cloned once per line and per partner; they may be prefabs of their own.
    engine::Ref<TextBlockRow> MessageRowTemplate;
    engine::Ref<ChatPartnerRow> PartnerRowTemplate;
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

    // Sends the input's text to the partner; without one, to the partner chosen in the dropdown
    // (none for the first option). Blank input sends nothing and stays. The input is cleared
    // after sending.
    void Send(std::optional<std::string> partnerId);
    // The click of a partner row: selects the partner and sends what waits in the input to them.
    void SendToPartner(const std::string& partnerId);
    // Chooses the partner's dropdown entry; an unknown id changes nothing.
    void SelectPartner(const std::string& partnerId);
    void AppendSpriteTag(int index);
    // Lists everyone and the service's partners, keeping the entry of the same display text
    // chosen when there still is one.
    void RebuildPartnerDropdown();
    // Starts a new row build that supersedes the running one; skipped while the panel's own
    // object is inactive (the next enable rebuilds).
    void RestartRows();
    void ClearRows();
    // The icon of a partner kind, the default icon for any other kind; null without icons.
    std::shared_ptr<engine::Sprite> KindIcon(std::string_view kind) const;

    const std::vector<engine::Ref<TextBlockRow>>& MessageRows() const { return m_messageRows; }
    const std::vector<engine::Ref<ChatPartnerRow>>& PartnerRows() const { return m_partnerRows; }

private:
    static engine::Routine BuildRows(engine::Ref<ChatPanel> panel, int rebuild);
    void BuildSpriteGrid();
    void Subscribe();
    void Unsubscribe();
    void OnChatChanged();
    void SizeContents();

    IChatService* m_chat = nullptr;
    IChatWindow* m_chatWindow = nullptr;
    std::vector<engine::Ref<TextBlockRow>> m_messageRows;
    std::vector<engine::Ref<ChatPartnerRow>> m_partnerRows;
    std::string m_selectedPartnerText;
    engine::Subscriptions m_subscriptions;
    int m_rebuildCount = 0;
    engine::Coroutine m_runningRows;
};

} // namespace ui
