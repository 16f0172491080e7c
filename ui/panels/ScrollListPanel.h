#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"
#include "engine/core/Transient.h"
#include "ui/model/ChatChannel.h"
#include "ui/ports/IScrollListPanel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Button;
class Component;
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace ui {

class ChatTabButton;
class ContactRow;
class IChatService;

// The chat panel: one scrolling text with the lines of the chosen channel or conversation, a strip
// of tabs (the four channels, then one per conversation, pooled by index), the input with its send
// button, a contacts panel of contact rows and a panel of sprite buttons that add sprite tags to
// the input. It reads and sends only through the chat service and follows its changes while
// shown. Every scene reference may be missing: the step that needs it is skipped. Main thread
// only.
class ScrollListPanel : public engine::Behaviour, public IScrollListPanel {
public:
    // The text's room below its preferred height.
    static constexpr float TextMargin = 16.0f;

    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::InputField> Input;
    engine::Ref<engine::Button> SendButton;
    engine::Ref<engine::ScrollRect> MessageScroll;
    // The tabs' parent when TabContainer is unset.
    engine::Ref<engine::Transform> TabParent;
    engine::Ref<engine::ScrollRect> TabScroll;
    engine::Ref<engine::RectTransform> TabContainer;
    engine::Ref<ChatTabButton> ChannelZeroTab;
    // Cloned for channels 1 to 3 and for each conversation.
    engine::Ref<ChatTabButton> TabPrefab;
    engine::Ref<engine::GameObject> ContactsPanel;
    engine::Ref<engine::Transform> ContactsParent;
    engine::Ref<ContactRow> ContactRowPrefab;
    engine::Ref<engine::Button> ContactsButton;
    engine::Ref<engine::GameObject> SpritePanel;
    engine::Ref<engine::Transform> SpriteGridParent;
    engine::Ref<engine::Button> SpriteButton;
    engine::Ref<engine::Button> SpriteButtonPrefab;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    // Its object is hidden at start.
    engine::Ref<engine::Component> HiddenAtStart;
    // Hidden at start and with the other sub panels.
    engine::Ref<engine::GameObject> ExtraPanel;

    // The panel with its message view, tab strip, input, send, contacts and sprite buttons.
    static engine::GameObject& CreatePrefab();

    // The chat service outlives the panel. A shown panel starts following it at once.
    void Construct(IChatService* chat);

    // Already in that state: a show subscribes, rebuilds the tabs and refreshes; a hide does
    // nothing. Otherwise only switches the object (enabling and disabling do the rest).
    void SetVisible(bool visible) override;
    void InjectFrom(engine::Container& container) override;
    // Takes the source's placement (anchors, position, size, pivot) with unit scale and no
    // rotation, and refreshes when shown.
    void CopyRectFrom(const engine::RectTransform* source);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A press outside an open sub panel and its button closes it.
    void Update() override;

    // The message text from the feed (channel mode) or the chosen conversation's lines.
    void Refresh();
    void RebuildTabs();
    void RebuildContacts();
    // Sends the trimmed input to the chosen conversation or channel and empties it; blank input
    // is not sent.
    void Send();
    void SelectChannel(ChatChannel channel);
    void SelectDefaultChannel() { SelectChannel(ChatChannel::Private); }
    // An empty key or the everyone key goes back to channel mode.
    void SelectConversation(const std::string& key);
    // A contact row's click.
    void OpenConversation(const std::string& key);
    void ToggleContacts();
    void ToggleSprites();
    void CloseSubPanels();
    void InsertSprite(int index);
    // The conversation's label, else the contact's, else the key.
    std::string LabelFor(std::string_view key) const;

    const std::string& SelectedKey() const { return m_state->selectedKey; }
    ChatChannel SelectedChannel() const { return m_state->selectedChannel; }
    ChatTabButton* ChannelTab(ChatChannel channel) const;
    const std::vector<engine::Ref<ChatTabButton>>& ConversationTabs() const { return m_state->conversationTabs; }
    const std::vector<std::string>& ConversationTabKeys() const { return m_state->conversationTabKeys; }
    const std::vector<engine::Ref<ContactRow>>& ContactRows() const { return m_state->contactRows; }

private:
    struct State {
        IChatService* chat = nullptr;
        engine::Subscriptions subscriptions;
        bool spriteGridBuilt = false;
        engine::Coroutine scrollRoutine;
        engine::Ref<engine::RectTransform> content;
        std::vector<engine::Ref<ChatTabButton>> conversationTabs;
        std::vector<std::string> conversationTabKeys;
        // Every conversation key met, in order; it only grows.
        std::vector<std::string> conversationKeys;
        std::unordered_map<std::string, std::string> labels;
        std::vector<engine::Ref<ContactRow>> contactRows;
        engine::Subscriptions rowSubscriptions;
        std::map<ChatChannel, engine::Ref<ChatTabButton>> channelTabs;
        std::string selectedKey;
        ChatChannel selectedChannel = ChatChannel::Private;
        bool channelTabsBuilt = false;
    };

    static engine::Routine ScrollToBottomRoutine(engine::Ref<ScrollListPanel> panel);
    void Subscribe();
    void Unsubscribe();
    void OnChatChanged();
    void FitText();
    void UpdateHighlights();
    void UpdatePlaceholder();
    void RegisterConversation(const std::string& key, const std::string& label);
    void BuildChannelTabs();
    void CreateChannelTab(ChatChannel channel);
    void BuildSpriteGrid();
    void RelayoutTabs();
    engine::Transform* TabsParent() const;
    void ToggleSubPanel(const engine::Ref<engine::GameObject>& panel, bool rebuildContacts);
    static bool IsPointerOver(const engine::RectTransform* rect);
    void CloseIfClickedOutside(const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::Button>& button);

    // What a clone must not copy: the service, the built tabs and rows, the running routine.
    engine::Transient<State> m_state;
};

} // namespace ui
