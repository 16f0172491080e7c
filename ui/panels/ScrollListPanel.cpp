/*
 * Shows the chat lines of the current selection and sends what the player types to it. An empty
 * selectedKey means channel mode, a filled one names a conversation; the text, highlights,
 * placeholder and Send all read that one field. Clicks on tabs and contact rows change the
 * selection and then refresh, while changes in the chat service arrive through OnChatChanged,
 * which rebuilds tabs, text and contacts. The service is followed from enabling to disabling, and
 * conversation keys must be registered before the tabs are rebuilt.
 */
#include "ui/panels/ScrollListPanel.h"

#include "engine/content/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/Utf8Text.h"
#include "net/TextConstantsNet.h"
#include "ui/AliveCall.h"
#include "ui/ports/IChatService.h"
#include "ui/prefabs/ChatPrefabParts.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsChatPanels.h"
#include "ui/TextConstantsMenus.h"
#include "ui/TextConstantsPanels.h"
#include "ui/widgets/ChatTabButton.h"
#include "ui/widgets/ContactRow.h"
#include "ui/widgets/SpriteGrid.h"

#include <algorithm>
#include <array>
#include <string>

namespace ui {

namespace {

// The order here is the order of the channel tabs from the left.
constexpr std::array kChannels {ChatChannel::Private, ChatChannel::First, ChatChannel::Second, ChatChannel::Third};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Gives null when the object has a plain transform, so callers test the result before they use it.
engine::RectTransform* RectOf(engine::Component& component)
{
    return dynamic_cast<engine::RectTransform*>(&component.transform());
}

} // namespace

// Builds the whole object tree in code and stores the parts in the panel's public fields. The sub
// panels are left as created, since Start hides them, and Sprites stays empty, so a grid appears
// only if sprites are supplied before Start.
engine::GameObject& ScrollListPanel::CreatePrefab()
{
    using engine::Vector2;
    engine::GameObject& root = PrefabParts::Root(TextConstants::ScrollListPanelName, {600.0f, 420.0f});
    auto& panel = root.AddComponent<ScrollListPanel>();
    const Vector2 topLeft {0.0f, 1.0f};
    const Vector2 topRight {1.0f, 1.0f};

    // The tab strip across the top.
    engine::GameObject& strip = PrefabParts::Element(root, TextConstants::ChatTabsName, topLeft, {580.0f, 40.0f}, {10.0f, -10.0f});
    auto& tabScroll = strip.AddComponent<engine::ScrollRect>();
    engine::GameObject& tabs = PrefabParts::Child(strip, TextConstants::ChatListContentName);
    engine::RectTransform& tabRect = PrefabParts::Stretch(tabs);
    tabScroll.SetContent(&tabRect);
    ChatPrefabParts::TabRow(tabs);
    tabScroll.SetVertical(false);
    panel.TabScroll = &tabScroll;
    panel.TabContainer = &tabRect;
    // The first tab is a real instance inside the strip, while TabPrefab below refers to the
    // template that the other tabs are cloned from.
    engine::GameObject& zero = engine::GameObject::Instantiate(ChatTabButton::CreatePrefab(), &tabs.transform());
    panel.ChannelZeroTab = zero.GetComponent<ChatTabButton>();
    panel.TabPrefab = ChatTabButton::CreatePrefab().GetComponent<ChatTabButton>();

    // The lines, in a vertical scroll view.
    engine::ScrollRect* scroll = nullptr;
    panel.MessageText = &ChatPrefabParts::ScrollingText(root, {580.0f, 300.0f}, {10.0f, -56.0f}, scroll);
    panel.MessageScroll = scroll;

    panel.Input = PrefabParts::Field(root, TextConstants::ScrollListInputName, {0.0f, 0.0f}, {260.0f, 40.0f}, {10.0f, 10.0f});
    engine::Text& placeholder = PrefabParts::Label(panel.Input->gameObject(), {});
    placeholder.gameObject().SetName(std::string(TextConstants::ChatPlaceholderName));
    placeholder.SetAlignment(engine::TextAlignmentOptions::Left);
    placeholder.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    placeholder.SetRichText(false); // it may show another player's name
    panel.Input->SetPlaceholder(&placeholder);
    panel.SendButton = PrefabParts::Button(root, TextConstants::ScrollListSendName, TextConstants::ScrollListSendLabel,
        {1.0f, 0.0f}, {90.0f, 40.0f}, {-10.0f, 10.0f});
    // Each offset from the right edge is the previous one plus that button's width and a gap of
    // 10: 10 + 90 + 10 = 110 here, then 110 + 100 + 10 = 220 for the sprite button.
    panel.ContactsButton = PrefabParts::Button(root, TextConstants::ContactsButtonName, TextConstants::ContactsButtonLabel,
        {1.0f, 0.0f}, {100.0f, 40.0f}, {-110.0f, 10.0f});
    panel.SpriteButton = PrefabParts::Button(root, TextConstants::SpritesButtonName, TextConstants::SpritesButtonLabel,
        {1.0f, 0.0f}, {100.0f, 40.0f}, {-220.0f, 10.0f});

    // The sub panels over the lines' right half.
    engine::GameObject& contacts
        = PrefabParts::Element(root, TextConstants::ContactsPanelName, topRight, {260.0f, 300.0f}, {-10.0f, -56.0f});
    contacts.AddComponent<engine::Image>().SetColor({0.12f, 0.12f, 0.16f, 0.98f});
    engine::GameObject& rows = PrefabParts::Child(contacts, TextConstants::ChatListContentName);
    PrefabParts::TopStrip(rows, 0.0f);
    panel.ContactsPanel = &contacts;
    panel.ContactsParent = &rows.transform();
    // This is the template for contact rows; RebuildContacts clones it under ContactsParent, once
    // per contact.
    engine::GameObject& rowPrefab = PrefabParts::BareRoot(TextConstants::ContactRowName);
    PrefabParts::TopStrip(rowPrefab, ContactRow::PreferredHeight);
    auto& row = rowPrefab.AddComponent<ContactRow>();
    row.Body = &PrefabParts::Label(rowPrefab, {});
    row.Padding = 8.0f;
    panel.ContactRowPrefab = &row;

    engine::GameObject& sprites
        = PrefabParts::Element(root, TextConstants::SpritesPanelName, topRight, {260.0f, 300.0f}, {-10.0f, -56.0f});
    sprites.AddComponent<engine::Image>().SetColor({0.12f, 0.12f, 0.16f, 0.98f});
    // At a fifth of its size the spacing of 150 becomes 30, so eight columns take 240 of the
    // panel's 260, beside the offset of 10.
    engine::GameObject& grid = PrefabParts::Element(sprites, TextConstants::ChatSpriteGridName, topLeft, {0.0f, 0.0f}, {10.0f, -10.0f});
    // Sprite buttons stand 150 apart: a fifth of that fits eight in a row.
    grid.transform().SetLocalScale({0.2f, 0.2f, 1.0f});
    panel.SpritePanel = &sprites;
    panel.SpriteGridParent = &grid.transform();
    engine::GameObject& spritePrefab = PrefabParts::BareRoot(TextConstants::SpriteButtonName);
    PrefabParts::Place(spritePrefab, topLeft, {140.0f, 140.0f});
    auto& spriteImage = spritePrefab.AddComponent<engine::Image>();
    spritePrefab.AddComponent<engine::Button>().SetTargetGraphic(&spriteImage);
    panel.SpriteButtonPrefab = spritePrefab.GetComponent<engine::Button>();
    return root;
}

void ScrollListPanel::Construct(IChatService* chat)
{
    // Let go of the old service first: Subscribe returns early while subscriptions are held, so
    // the panel would otherwise keep following the former one.
    Unsubscribe();
    m_state->chat = chat;
    // Injected while shown: follow the service from now on.
    if (isActiveAndEnabled()) {
        Subscribe();
        RebuildTabs();
        Refresh();
    }
}

void ScrollListPanel::SetVisible(bool visible)
{
    // This compares the object's own switch, which can be on while a parent is off.
    if (gameObject().activeSelf() != visible) {
        // Enabling subscribes and refreshes, disabling lets go of the service.
        gameObject().SetActive(visible);
        return;
    }
    if (visible) {
        // The object was already switched on, so OnEnable will not run and its main steps are done
        // here. Subscribe does nothing if the panel already follows the service.
        Subscribe();
        RebuildTabs();
        Refresh();
    }
}

void ScrollListPanel::InjectFrom(engine::Container& container) { container.Inject(*this); }

void ScrollListPanel::CopyRectFrom(const engine::RectTransform* source)
{
    engine::RectTransform* own = RectOf(*this);
    if (!own || !source)
        return;
    // Position and size are relative to the anchors and pivot, so these values belong together;
    // copying just some of them would put the panel elsewhere.
    own->SetAnchorMin(source->anchorMin());
    own->SetAnchorMax(source->anchorMax());
    own->SetAnchoredPosition(source->anchoredPosition());
    own->SetSizeDelta(source->sizeDelta());
    own->SetPivot(source->pivot());
    own->SetLocalScale({1.0f, 1.0f, 1.0f});
    own->SetLocalRotation(engine::Quaternion::identity());
    // Another width wraps the lines differently, so the text has to be laid out and measured
    // again.
    if (isActiveAndEnabled())
        Refresh();
}

void ScrollListPanel::Start()
{
    // Until this is set, FitText asks the scroll view for its content each time.
    if (MessageScroll)
        m_state->content = engine::Ref<engine::RectTransform>(MessageScroll->content());
    const engine::Ref<ScrollListPanel> self(this);
    if (SendButton)
        SendButton->onClick.AddListener(AliveCall(self, &ScrollListPanel::Send));
    if (ContactsButton)
        ContactsButton->onClick.AddListener(AliveCall(self, &ScrollListPanel::ToggleContacts));
    if (SpriteButton)
        SpriteButton->onClick.AddListener(AliveCall(self, &ScrollListPanel::ToggleSprites));
    if (HiddenAtStart)
        HiddenAtStart->gameObject().SetActive(false);
    SetActive(ExtraPanel, false);
    SetActive(ContactsPanel, false);
    SetActive(SpritePanel, false);
    // RebuildTabs may have built these tabs already; channelTabsBuilt then turns this call into a
    // no-op.
    BuildChannelTabs();
    BuildSpriteGrid();
}

void ScrollListPanel::OnEnable()
{
    Subscribe();
    CloseSubPanels();
    RebuildTabs();
    Refresh();
    // Asked for last, when the subscriptions are in place, so that lines arriving in answer reach
    // OnChatChanged.
    if (m_state->chat)
        m_state->chat->RequestHistory();
}

void ScrollListPanel::OnDisable() { Unsubscribe(); }

void ScrollListPanel::OnDestroy() { Unsubscribe(); }

void ScrollListPanel::Subscribe()
{
    IChatService* chat = m_state->chat;
    // OnEnable, SetVisible and Construct can each get here for the same service. A second set of
    // subscriptions would run every rebuild twice per change.
    if (!m_state->subscriptions.Empty() || !chat)
        return;
    const engine::Ref<ScrollListPanel> self(this);
    m_state->subscriptions += chat->LinesChanged().Add(AliveCall(self, &ScrollListPanel::OnChatChanged));
    m_state->subscriptions += chat->ConversationsChanged().Add(AliveCall(self, &ScrollListPanel::OnChatChanged));
}

void ScrollListPanel::Unsubscribe() { m_state->subscriptions.Clear(); }

void ScrollListPanel::OnChatChanged()
{
    // The tabs come first because RebuildTabs may drop the selected key, which Refresh then reads.
    RebuildTabs();
    Refresh();
    // Needed for a panel without a tab parent, where RebuildTabs returns before it reaches the
    // contacts.
    RebuildContacts();
}

void ScrollListPanel::Update()
{
    if (!engine::Input::GetMouseButtonDown(0))
        return;
    CloseIfClickedOutside(ContactsPanel, ContactsButton);
    CloseIfClickedOutside(SpritePanel, SpriteButton);
}

void ScrollListPanel::CloseIfClickedOutside(
    const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::Button>& button)
{
    if (!panel || !panel->activeSelf())
        return;
    const auto* panelRect = dynamic_cast<const engine::RectTransform*>(&panel->transform());
    const engine::RectTransform* buttonRect = button ? RectOf(*button) : nullptr;
    // A press on the toggle button must not close the panel here: the button's click would then
    // find it closed and open it again.
    if (!IsPointerOver(panelRect) && !IsPointerOver(buttonRect))
        panel->SetActive(false);
}

bool ScrollListPanel::IsPointerOver(const engine::RectTransform* rect)
{
    // A missing rectangle counts as not hit, so without a button a press anywhere outside the
    // panel closes it.
    if (!rect)
        return false;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {mouse.x, mouse.y}, nullptr);
}

void ScrollListPanel::Refresh()
{
    IChatService* chat = m_state->chat;
    if (!MessageText || !chat)
        return;
    const std::string& key = m_state->selectedKey;
    const bool conversation = !key.empty();
    // The feed is requested without naming a channel. The selected channel matters for the
    // highlighted tab, the placeholder and the target of Send, not for this call.
    const auto& lines = conversation ? chat->ConversationLines(key) : chat->FeedLines();
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes between lines and not after the last, so three lines get two
        // separators.
        if (i > 0)
            text += TextConstants::ListLabelText;
        // A conversation line is first adapted to the chosen key, while a feed line supplies its
        // Rich text. Both then pass through DisplayText.
        text += conversation ? chat->DisplayText(chat->LineForConversation(lines[i], key)) : chat->DisplayText(lines[i].Rich);
    }
    // The notice is for conversations; an empty feed leaves the text empty.
    if (conversation && lines.empty())
        text = TextConstants::EmptyConversationText;
    MessageText->SetText(std::move(text));
    FitText();
    if (MessageScroll && isActiveAndEnabled()) {
        // Several refreshes can come before a scroll has finished. The waiting routine is stopped
        // first, so that one scroll to the bottom is pending and not one per refresh.
        foundation::CoroutineUtil::StopIfRunning(*this, m_state->scrollRoutine);
        m_state->scrollRoutine = StartCoroutine(ScrollToBottomRoutine(engine::Ref<ScrollListPanel>(this)));
    }
    UpdateHighlights();
    UpdatePlaceholder();
}

void ScrollListPanel::FitText()
{
    if (!MessageText || !MessageScroll)
        return;
    engine::RectTransform* content = m_state->content ? m_state->content.get() : MessageScroll->content();
    engine::RectTransform* textRect = RectOf(*MessageText);
    if (!content || !textRect)
        return;
    // Anchored to both sides with a width delta of 0, the text takes its parent's full width and
    // grows down from the top edge.
    textRect->SetAnchorMin({0.0f, 1.0f});
    textRect->SetAnchorMax({1.0f, 1.0f});
    textRect->SetPivot({0.5f, 1.0f});
    textRect->SetAnchoredPosition({0.0f, 0.0f});
    textRect->SetSizeDelta({0.0f, textRect->sizeDelta().y});
    // The preferred height depends on where the lines wrap, so the canvas and the text mesh are
    // brought up to date before it is read.
    engine::Canvas::ForceUpdateCanvases();
    MessageText->ForceMeshUpdate();
    // A preferred height of 284 gives 300. The lower limit keeps the height positive whatever the
    // text reports.
    const float height = std::max(1.0f, MessageText->preferredHeight() + TextMargin);
    textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    // This puts the content back at its top; ScrollToBottomRoutine moves the view down to the
    // newest lines afterwards.
    content->SetAnchoredPosition({0.0f, 0.0f});
    // The content gets the text's height, so the scroll range ends where the text and its margin
    // end.
    content->SetSizeDelta({0.0f, height});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    if (engine::RectTransform* viewport = MessageScroll->viewport())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*viewport);
}

// It takes a Ref by value because the panel can be destroyed while the routine waits; the Ref is
// tested after each wait before it is used.
engine::Routine ScrollListPanel::ScrollToBottomRoutine(engine::Ref<ScrollListPanel> panel)
{
    co_await engine::NextFrame();
    if (!panel)
        co_return;
    // Measured once more a frame later, so that layout changes made since Refresh are included
    // before scrolling.
    panel->FitText();
    co_await engine::WaitForEndOfFrame();
    if (!panel)
        co_return;
    // Position 0 is the bottom of the scroll range. It is set at the end of the frame, after the
    // second fit, so it applies to the final height.
    if (panel->MessageScroll)
        panel->MessageScroll->SetVerticalNormalizedPosition(0.0f);
    // The routine is done, so its handle is cleared and the next Refresh finds nothing to stop.
    panel->m_state->scrollRoutine = {};
}

void ScrollListPanel::UpdatePlaceholder()
{
    if (!Input)
        return;
    // The placeholder may be missing or something other than a text; the cast then gives null and
    // it is left alone.
    auto* placeholder = dynamic_cast<engine::Text*>(Input->placeholder());
    if (!placeholder || !m_state->chat)
        return;
    const std::string& key = m_state->selectedKey;
    if (key.empty()) {
        placeholder->SetText(std::string(m_state->chat->KindLabel(static_cast<std::int32_t>(m_state->selectedChannel))));
        return;
    }
    placeholder->SetRichText(false); // the partner's name is another player's text
    placeholder->SetText(std::string(TextConstants::ConversationPrefix) + LabelFor(key));
}

std::string ScrollListPanel::LabelFor(std::string_view key) const
{
    if (IChatService* chat = m_state->chat) {
        // Conversations are searched before contacts, so their label wins when both hold the key.
        // A match is returned even if its label is empty; the key itself is the answer when
        // nothing matches or there is no service.
        for (const ChatConversation& conversation : chat->Conversations()) {
            if (conversation.Key == key)
                return conversation.Label;
        }
        for (const ChatContact& contact : chat->Contacts()) {
            if (contact.Key == key)
                return contact.Label;
        }
    }
    return std::string(key);
}

void ScrollListPanel::RegisterConversation(const std::string& key, const std::string& label)
{
    // ChatText is the key that stands for everyone, so it never gets a conversation tab of its
    // own.
    if (key.empty() || key == TextConstants::ChatText)
        return;
    auto& keys = m_state->conversationKeys;
    // New keys go to the end and known ones keep their place, so existing tabs do not change order
    // when a conversation is met again.
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
    // An empty label does not overwrite one that is already known.
    if (!label.empty())
        m_state->labels[key] = label;
}

engine::Transform* ScrollListPanel::TabsParent() const
{
    if (TabContainer)
        return TabContainer.get();
    return TabParent ? TabParent.get() : nullptr;
}

ChatTabButton* ScrollListPanel::ChannelTab(ChatChannel channel) const
{
    const auto found = m_state->channelTabs.find(channel);
    return found == m_state->channelTabs.end() ? nullptr : found->second.get();
}

void ScrollListPanel::BuildChannelTabs()
{
    if (m_state->channelTabsBuilt || !TabsParent())
        return;
    // This tab comes with the panel instead of being cloned. Its old listeners are removed, so one
    // click selects the channel once.
    if (ChannelZeroTab) {
        if (m_state->chat)
            ChannelZeroTab->SetLabel(m_state->chat->ChannelTag(ChatChannel::Private));
        if (ChannelZeroTab->Button) {
            ChannelZeroTab->Button->onClick.RemoveAllListeners();
            ChannelZeroTab->Button->onClick.AddListener(
                AliveCall(engine::Ref<ScrollListPanel>(this), &ScrollListPanel::SelectDefaultChannel));
        }
        m_state->channelTabs[ChatChannel::Private] = ChannelZeroTab;
    }
    for (ChatChannel channel : {ChatChannel::First, ChatChannel::Second, ChatChannel::Third})
        CreateChannelTab(channel);
    // Tabs that exist are the ones counted, so a missing channel leaves no gap in the sibling
    // order.
    int sibling = 0;
    for (ChatChannel channel : kChannels) {
        if (ChatTabButton* tab = ChannelTab(channel))
            tab->transform().SetSiblingIndex(sibling++);
    }
    // With neither a first tab nor a template nothing could be built, so the flag stays false and
    // a later RebuildTabs tries again.
    m_state->channelTabsBuilt = ChannelZeroTab || TabPrefab;
}

void ScrollListPanel::CreateChannelTab(ChatChannel channel)
{
    if (ChannelTab(channel) || !TabPrefab)
        return;
    ChatTabButton& tab = engine::GameObject::Instantiate(*TabPrefab, TabsParent());
    tab.gameObject().SetActive(true);
    tab.gameObject().SetName(std::string(TextConstants::ChannelTabNamePrefix) + std::string(ChatChannelName(channel)));
    if (m_state->chat)
        tab.SetLabel(m_state->chat->ChannelTag(channel));
    if (tab.Button) {
        tab.Button->onClick.RemoveAllListeners();
        // The listener needs to carry the channel, so it is a lambda with its own alive test and
        // not an AliveCall.
        tab.Button->onClick.AddListener([panel = engine::Ref<ScrollListPanel>(this), channel] {
            if (panel)
                panel->SelectChannel(channel);
        });
    }
    m_state->channelTabs[channel] = engine::Ref<ChatTabButton>(&tab);
}

void ScrollListPanel::SelectChannel(ChatChannel channel)
{
    m_state->selectedChannel = channel;
    // Clearing the key is what returns the panel to channel mode.
    m_state->selectedKey.clear();
    CloseSubPanels();
    // Called here as well because Refresh returns before its own highlight step when the message
    // text or the service is missing.
    UpdateHighlights();
    Refresh();
}

void ScrollListPanel::SelectConversation(const std::string& key)
{
    if (!key.empty() && key != TextConstants::ChatText) {
        // The key has to be registered before RebuildTabs, which clears a selected key that it
        // does not find among the conversation keys.
        RegisterConversation(key, LabelFor(key));
        m_state->selectedKey = key;
        CloseSubPanels();
        RebuildTabs();
        Refresh();
        return;
    }
    // The selected channel is left as it was, so the panel goes back to the channel chosen last.
    m_state->selectedKey.clear();
    CloseSubPanels();
    UpdateHighlights();
    Refresh();
}

void ScrollListPanel::OpenConversation(const std::string& key)
{
    // An empty key is ignored here, while SelectConversation would take it as a return to channel
    // mode.
    if (key.empty())
        return;
    RegisterConversation(key, LabelFor(key));
    SelectConversation(key);
}

void ScrollListPanel::RebuildTabs()
{
    engine::Transform* parent = TabsParent();
    IChatService* chat = m_state->chat;
    if (!parent || !chat)
        return;
    BuildChannelTabs();
    // Labels from the service are stored first, so a renamed conversation shows its new label in
    // the loop below.
    for (const ChatConversation& conversation : chat->Conversations()) {
        if (!conversation.Key.empty())
            RegisterConversation(conversation.Key, conversation.Label);
    }
    State& state = *m_state.operator->();
    while (state.conversationTabs.size() > state.conversationKeys.size()) {
        if (state.conversationTabs.back())
            engine::GameObject::Destroy(state.conversationTabs.back()->gameObject());
        state.conversationTabs.pop_back();
        state.conversationTabKeys.pop_back();
    }
    int channelTabs = 0;
    // The channel tabs take the first places, and their count becomes the offset for the
    // conversation tabs.
    for (ChatChannel channel : kChannels) {
        if (ChatTabButton* tab = ChannelTab(channel))
            tab->transform().SetSiblingIndex(channelTabs++);
    }
    if (TabPrefab) {
        for (std::size_t i = 0; i < state.conversationKeys.size(); ++i) {
            const std::string key = state.conversationKeys[i];
            const auto known = state.labels.find(key);
            const std::string label = known != state.labels.end() ? known->second : LabelFor(key);
            state.labels[key] = label;
            const auto select = [panel = engine::Ref<ScrollListPanel>(this), key] {
                if (panel)
                    panel->SelectConversation(key);
            };
            ChatTabButton* tab = i < state.conversationTabs.size() ? state.conversationTabs[i].get() : nullptr;
            // A tab that exists at this index is reused. Its listener is replaced because the old
            // one holds the key the tab had before.
            if (i < state.conversationTabs.size()) {
                state.conversationTabKeys[i] = key;
                if (tab && tab->Button) {
                    tab->Button->onClick.RemoveAllListeners();
                    tab->Button->onClick.AddListener(select);
                }
            } else {
                tab = &engine::GameObject::Instantiate(*TabPrefab, parent);
                tab->gameObject().SetActive(true);
                tab->gameObject().SetName(std::string(TextConstants::ConversationTabName));
                if (tab->Button)
                    tab->Button->onClick.AddListener(select);
                // The tab and its key are added together, so index i means the same conversation
                // in both vectors; UpdateHighlights relies on that.
                state.conversationTabs.emplace_back(tab);
                state.conversationTabKeys.push_back(key);
            }
            if (tab) {
                tab->SetLabel(label);
                // With four channel tabs, the conversation at index 2 gets sibling index 6.
                tab->transform().SetSiblingIndex(static_cast<int>(i) + channelTabs);
            }
        }
    }
    const auto& keys = state.conversationKeys;
    // A selection without a registered key falls back to channel mode, so no conversation is shown
    // that has no tab.
    if (!state.selectedKey.empty() && std::find(keys.begin(), keys.end(), state.selectedKey) == keys.end())
        state.selectedKey.clear();
    UpdateHighlights();
    RelayoutTabs();
    RebuildContacts();
}

void ScrollListPanel::RelayoutTabs()
{
    // The strip is laid out before the scroll position is read, since that position depends on the
    // tabs' total width.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(TabsParent()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (!TabScroll)
        return;
    engine::Canvas::ForceUpdateCanvases();
    const float position = TabScroll->horizontalNormalizedPosition();
    // A position such as 1.3 lies outside the range and sends the strip back to its left end; 0.4
    // is kept, so a rebuild does not undo the player's scrolling.
    if (position < 0.0f || position > 1.0f)
        TabScroll->SetHorizontalNormalizedPosition(0.0f);
}

void ScrollListPanel::UpdateHighlights()
{
    const std::string& key = m_state->selectedKey;
    // The mode decides which group may be lit, so choosing a conversation turns off the channel
    // tabs and the other way round.
    const bool channelMode = key.empty();
    for (const auto& [channel, tab] : m_state->channelTabs) {
        if (tab)
            tab->SetSelected(channelMode && channel == m_state->selectedChannel);
    }
    for (std::size_t i = 0; i < m_state->conversationTabs.size(); ++i) {
        if (const auto& tab = m_state->conversationTabs[i])
            tab->SetSelected(!channelMode && m_state->conversationTabKeys[i] == key);
    }
}

void ScrollListPanel::RebuildContacts()
{
    IChatService* chat = m_state->chat;
    if (!ContactsParent || !ContactRowPrefab || !chat)
        return;
    for (const auto& row : m_state->contactRows) {
        if (row)
            engine::GameObject::Destroy(row->gameObject());
    }
    m_state->contactRows.clear();
    // Row clicks have a subscription set of their own, so clearing it here leaves the panel's
    // subscriptions to the service in place.
    m_state->rowSubscriptions.Clear();
    float top = 0.0f;
    for (const ChatContact& contact : chat->Contacts()) {
        ContactRow& row = engine::GameObject::Instantiate(*ContactRowPrefab, ContactsParent.get());
        row.Setup(contact.Key, contact.Label);
        // Rows stand one under the other from the top.
        row.SetTop(-top);
        top += ContactRow::PreferredHeight;
        // Setup gave the row its contact's key; the click hands that key on to OpenConversation.
        m_state->rowSubscriptions += row.Clicked.Add([panel = engine::Ref<ScrollListPanel>(this)](const std::string& key) {
            if (panel)
                panel->OpenConversation(key);
        });
        m_state->contactRows.emplace_back(&row);
    }
}

void ScrollListPanel::Send()
{
    IChatService* chat = m_state->chat;
    if (!Input || !chat || foundation::Utf8Text::IsNullOrWhiteSpace(Input->text()))
        return;
    const std::string text(foundation::Utf8Text::Trim(Input->text()));
    // In channel mode the key is empty, so the service gets both values and can tell the two
    // targets apart. The text view is not touched here; it follows when the service reports
    // changed lines.
    chat->Send(text, m_state->selectedKey, m_state->selectedChannel);
    Input->SetText({});
    CloseSubPanels();
}

void ScrollListPanel::ToggleSubPanel(const engine::Ref<engine::GameObject>& panel, bool rebuildContacts)
{
    if (!panel)
        return;
    // Read before CloseSubPanels, which switches this panel off too. An open panel therefore ends
    // up closed, and a closed one opens while the others close.
    const bool wasActive = panel->activeSelf();
    CloseSubPanels();
    panel->SetActive(!wasActive);
    if (!wasActive && rebuildContacts)
        RebuildContacts();
}

void ScrollListPanel::ToggleContacts() { ToggleSubPanel(ContactsPanel, true); }

void ScrollListPanel::ToggleSprites() { ToggleSubPanel(SpritePanel, false); }

void ScrollListPanel::CloseSubPanels()
{
    SetActive(ContactsPanel, false);
    SetActive(SpritePanel, false);
    SetActive(ExtraPanel, false);
}

void ScrollListPanel::BuildSpriteGrid()
{
    if (m_state->spriteGridBuilt || !SpriteGridParent || !SpriteButtonPrefab || Sprites.empty())
        return;
    // Set before building, so that a further call cannot add a second set of buttons.
    m_state->spriteGridBuilt = true;
    SpriteGrid::Build(*SpriteGridParent, *SpriteButtonPrefab, Sprites, [panel = engine::Ref<ScrollListPanel>(this)](int index) {
        if (panel)
            panel->InsertSprite(index);
    });
}

void ScrollListPanel::InsertSprite(int index)
{
    if (!Input)
        return;
    // The tag goes to the end of the input, wherever the caret is. With "hi" typed, index 3 gives
    // "hi" followed by the tag made from "3".
    Input->SetText(
        Input->text() + foundation::CompositeFormat::Format(TextConstants::SpriteTagFormat, {std::to_string(index)}));
}

} // namespace ui
