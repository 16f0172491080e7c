/*
 * Shows chat lines, either all of them or those of one conversation, with a row of tabs, an input
 * field and a second list of contacts. The selected key in m_state steers everything: empty means
 * all lines, and it is also the target handed to Send. Refresh subscribes to the chat's events
 * once, and from then on each event rebuilds the tabs and then the lines. That order matters,
 * because RebuildTabs may clear a selection that no longer exists before RebuildLines reads it.
 * Text layout happens twice, at once and again a frame later in LayoutRoutine.
 */
#include "ui/panels/ItemListView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/text/Utf8Text.h"
#include "ui/AliveCall.h"
#include "ui/ports/IChatService.h"
#include "ui/prefabs/ChatPrefabParts.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsChatPanels.h"
#include "ui/TextConstantsMenus.h"
#include "ui/widgets/ItemListTab.h"

#include <algorithm>

namespace ui {

namespace {

// Null when the component's transform is not a RectTransform; LayoutLines then leaves it alone.
engine::RectTransform* RectOf(engine::Component& component)
{
    return dynamic_cast<engine::RectTransform*>(&component.transform());
}

} // namespace

engine::GameObject& ItemListView::CreatePrefab()
{
    using engine::Vector2;
    engine::GameObject& root = PrefabParts::Root(TextConstants::ItemListViewName, {600.0f, 460.0f});
    auto& view = root.AddComponent<ItemListView>();
    const Vector2 topLeft {0.0f, 1.0f};
    view.TitleText = &PrefabParts::TextAt(root, TextConstants::ItemListTitleName, topLeft, {580.0f, 30.0f}, {10.0f, -6.0f});
    view.TitleText->SetRichText(false); // it may name another player

    engine::GameObject& strip = PrefabParts::Element(root, TextConstants::ChatTabsName, topLeft, {580.0f, 40.0f}, {10.0f, -40.0f});
    ChatPrefabParts::TabRow(strip);
    view.TabParent = &strip.transform();
    // The All tab is created first in the strip, and RebuildTabs counts the places of the
    // conversation tabs from it.
    engine::GameObject& all = engine::GameObject::Instantiate(ItemListTab::CreatePrefab(), &strip.transform());
    all.SetName(std::string(TextConstants::ItemListAllName));
    view.AllTab = all.GetComponent<ItemListTab>();
    view.AllTab->SetLabel(TextConstants::ItemListAllLabel);
    view.Trailing = &PrefabParts::Child(strip, TextConstants::ItemListTrailingName).transform();
    view.TabPrefab = ItemListTab::CreatePrefab().GetComponent<ItemListTab>();

    engine::ScrollRect* scroll = nullptr;
    view.LinesText = &ChatPrefabParts::ScrollingText(root, {580.0f, 300.0f}, {10.0f, -86.0f}, scroll);
    view.LinesScroll = scroll;

    view.Input = PrefabParts::Field(root, TextConstants::ScrollListInputName, {0.0f, 0.0f}, {360.0f, 40.0f}, {10.0f, 10.0f});
    view.SendButton = PrefabParts::Button(root, TextConstants::ScrollListSendName, TextConstants::ScrollListSendLabel,
        {1.0f, 0.0f}, {90.0f, 40.0f}, {-10.0f, 10.0f});
    view.ToggleButton = PrefabParts::Button(root, TextConstants::ItemListToggleName, TextConstants::ItemListToggleLabel,
        {1.0f, 0.0f}, {110.0f, 40.0f}, {-110.0f, 10.0f});

    engine::GameObject& second
        = PrefabParts::Element(root, TextConstants::ItemListSecondListName, {1.0f, 1.0f}, {220.0f, 300.0f}, {-10.0f, -86.0f});
    second.AddComponent<engine::Image>().SetColor({0.12f, 0.12f, 0.16f, 0.98f});
    engine::GameObject& entries = PrefabParts::Child(second, TextConstants::ChatListContentName);
    PrefabParts::Stretch(entries);
    auto& column = entries.AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildForceExpandHeight(false);
    view.ToggleObject = &second;
    view.SecondListParent = &entries.transform();
    // The entry template is a root of its own, not a child of the list: RebuildSecondList destroys
    // all children of the list and would take the template with them.
    engine::GameObject& entry = PrefabParts::BareRoot(TextConstants::ItemListEntryName);
    PrefabParts::Place(entry, topLeft, {200.0f, 36.0f});
    auto& entryImage = entry.AddComponent<engine::Image>();
    auto& entryButton = entry.AddComponent<engine::Button>();
    entryButton.SetTargetGraphic(&entryImage);
    PrefabParts::Label(entry, {}).SetRichText(false); // other players' names
    view.EntryPrefab = &entryButton;
    return root;
}

void ItemListView::Start()
{
    const engine::Ref<ItemListView> self(this);
    if (SendButton)
        SendButton->onClick.AddListener(AliveCall(self, &ItemListView::Send));
    if (AllTab && AllTab->Button)
        AllTab->Button->onClick.AddListener(AliveCall(self, &ItemListView::SelectAll));
    if (ToggleButton)
        ToggleButton->onClick.AddListener(AliveCall(self, &ItemListView::ToggleSecondList));
    if (ToggleObject)
        ToggleObject->SetActive(false);
}

void ItemListView::Refresh()
{
    IChatService* chat = m_state->chat;
    // An empty subscription set means this is the first refresh with a chat; without the test
    // every further refresh would add another pair of handlers. With no chat yet, a later call can
    // still subscribe.
    if (chat && m_state->subscriptions.Empty()) {
        const engine::Ref<ItemListView> self(this);
        const auto rebuild = [self] {
            if (self) {
                self->RebuildTabs();
                self->RebuildLines();
            }
        };
        m_state->subscriptions += chat->LinesChanged().Add(rebuild);
        m_state->subscriptions += chat->ConversationsChanged().Add(rebuild);
    }
    RebuildTabs();
    RebuildLines();
}

void ItemListView::SetVisible(bool visible)
{
    // A change of the active state only switches the object and returns. Refresh is called from
    // here just for a view that is shown again while already active.
    if (gameObject().activeSelf() != visible) {
        gameObject().SetActive(visible);
        return;
    }
    if (visible)
        Refresh();
}

void ItemListView::SelectChannel(const std::string& key)
{
    if (key.empty()) {
        SelectAll();
        return;
    }
    // The right side of an assignment is evaluated first, so LabelFor runs before labels[key]
    // creates an entry; otherwise it would find that new empty label in the cache.
    if (!m_state->labels.contains(key))
        m_state->labels[key] = LabelFor(key);
    // Copied before the rebuild and not read from key afterwards: RebuildTabs removes the tabs'
    // click handlers, and key may belong to one of them. A key that is neither a conversation nor
    // a contact is cleared again there, which leads back to all lines.
    m_state->selectedKey = key;
    RebuildTabs();
    RebuildLines();
}

// Only the highlights change here. The tab of a chosen contact without a conversation stays until
// the next RebuildTabs.
void ItemListView::SelectAll()
{
    m_state->selectedKey.clear();
    UpdateHighlights();
    RebuildLines();
}

void ItemListView::ToggleSecondList()
{
    if (!ToggleObject)
        return;
    const bool show = !ToggleObject->activeSelf();
    ToggleObject->SetActive(show);
    if (show)
        RebuildSecondList();
}

void ItemListView::Send()
{
    IChatService* chat = m_state->chat;
    // Text of blanks alone is not sent and stays in the field. Otherwise "  hi " goes out as "hi",
    // and the field is emptied.
    if (!Input || !chat || foundation::Utf8Text::IsNullOrWhiteSpace(Input->text()))
        return;
    chat->Send(std::string(foundation::Utf8Text::Trim(Input->text())), m_state->selectedKey, SendChannel);
    Input->SetText({});
}

// Looks in the cache first, then in the conversations, then in the contacts, and falls back to the
// key itself. A cached label therefore wins over one the chat reports later.
std::string ItemListView::LabelFor(const std::string& key) const
{
    if (const auto cached = m_state->labels.find(key); cached != m_state->labels.end())
        return cached->second;
    if (IChatService* chat = m_state->chat) {
        for (const ChatConversation& conversation : chat->Conversations()) {
            if (conversation.Key == key)
                return conversation.Label;
        }
        for (const ChatContact& contact : chat->Contacts()) {
            if (contact.Key == key)
                return contact.Label;
        }
    }
    return key;
}

void ItemListView::RebuildTabs()
{
    IChatService* chat = m_state->chat;
    if (!TabPrefab || !TabParent || !chat)
        return;
    State& state = *m_state.operator->();
    state.keys.clear();
    for (const ChatConversation& conversation : chat->Conversations()) {
        // Conversations without a key get no tab, since an empty key stands for all lines, and a
        // repeated key gets only one.
        if (conversation.Key.empty() || std::find(state.keys.begin(), state.keys.end(), conversation.Key) != state.keys.end())
            continue;
        state.keys.push_back(conversation.Key);
        state.labels.try_emplace(conversation.Key, conversation.Label);
    }
    // A contact chosen from the second list has no conversation yet: it gets its tab while it is
    // chosen.
    const auto& contacts = chat->Contacts();
    if (!state.selectedKey.empty() && std::find(state.keys.begin(), state.keys.end(), state.selectedKey) == state.keys.end()
        && std::any_of(contacts.begin(), contacts.end(), [&](const ChatContact& c) { return c.Key == state.selectedKey; }))
        state.keys.push_back(state.selectedKey);
    // A tab keeps its key: the tabs of conversations that are gone are destroyed wherever they
    // stand, so that the others stay bound to their own.
    for (std::size_t i = state.tabs.size(); i-- > 0;) {
        if (std::find(state.keys.begin(), state.keys.end(), state.tabKeys[i]) != state.keys.end())
            continue;
        if (state.tabs[i])
            engine::GameObject::Destroy(state.tabs[i]->gameObject());
        state.tabs.erase(state.tabs.begin() + static_cast<std::ptrdiff_t>(i));
        state.tabKeys.erase(state.tabKeys.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // With the All tab at place 0, first is 1, and the third key (i = 2) goes to place 3.
    const int first = AllTab ? AllTab->transform().GetSiblingIndex() + 1 : 0;
    std::vector<engine::Ref<ItemListTab>> tabs;
    for (std::size_t i = 0; i < state.keys.size(); ++i) {
        const std::string& key = state.keys[i];
        const std::string label = LabelFor(key);
        state.labels[key] = label;
        const auto kept = std::find(state.tabKeys.begin(), state.tabKeys.end(), key);
        ItemListTab* tab = kept != state.tabKeys.end() ? state.tabs[static_cast<std::size_t>(kept - state.tabKeys.begin())].get() : nullptr;
        if (kept == state.tabKeys.end()) {
            tab = &engine::GameObject::Instantiate(*TabPrefab, TabParent.get());
            tab->gameObject().SetActive(true);
        }
        if (!tab)
            continue;
        if (tab->Button) {
            // A kept tab still has its handler from the last rebuild; without the removal each
            // rebuild would add one more and a single click would select repeatedly. The new
            // handler copies the key, because state.keys is cleared at the next rebuild.
            tab->Button->onClick.RemoveAllListeners();
            tab->Button->onClick.AddListener([view = engine::Ref<ItemListView>(this), key] {
                if (view)
                    view->SelectChannel(key);
            });
        }
        tab->SetLabel(label);
        tab->transform().SetSiblingIndex(static_cast<int>(i) + first);
        tabs.emplace_back(tab);
    }
    state.tabs = std::move(tabs);
    state.tabKeys = state.keys;
    // New tabs are added at the end of the strip, so the trailing element has to be moved behind
    // them again.
    if (Trailing)
        Trailing->SetAsLastSibling();
    // The selected conversation is gone and is no contact either: the view falls back to all
    // lines. Callers rebuild the lines afterwards.
    if (!state.selectedKey.empty() && std::find(state.keys.begin(), state.keys.end(), state.selectedKey) == state.keys.end())
        state.selectedKey.clear();
    UpdateHighlights();
    RebuildSecondList();
}

// At most one kind of tab is lit: an empty key lights the All tab and matches no conversation tab,
// as those have keys.
void ItemListView::UpdateHighlights()
{
    if (AllTab)
        AllTab->SetSelected(m_state->selectedKey.empty());
    for (std::size_t i = 0; i < m_state->tabs.size(); ++i) {
        if (const auto& tab = m_state->tabs[i])
            tab->SetSelected(m_state->tabKeys[i] == m_state->selectedKey);
    }
}

void ItemListView::RebuildLines()
{
    IChatService* chat = m_state->chat;
    if (!chat)
        return;
    const std::string& key = m_state->selectedKey;
    const bool all = key.empty();
    const auto& lines = all ? chat->Lines() : chat->ConversationLines(key);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before every line but the first, so three lines get two of them.
        if (i > 0)
            text += TextConstants::ListLabelText;
        text += all ? chat->DisplayText(lines[i].Rich) : chat->DisplayText(chat->LineForConversation(lines[i], key));
    }
    // Only an empty conversation gets the placeholder; with all lines selected an empty chat
    // leaves the text blank.
    if (!all && lines.empty())
        text = TextConstants::ItemListEmptyText;
    if (LinesText) {
        LinesText->SetText(std::move(text));
        LayoutLines();
        if (isActiveAndEnabled()) {
            // A routine still waiting is stopped first, so several rebuilds within one frame lead
            // to one layout and one scroll.
            if (m_state->layoutRoutine)
                StopCoroutine(m_state->layoutRoutine);
            m_state->layoutRoutine = StartCoroutine(LayoutRoutine(engine::Ref<ItemListView>(this)));
        }
    }
    if (TitleText)
        TitleText->SetText(all ? std::string(TextConstants::ItemListText)
                               : std::string(TextConstants::ItemListTitlePrefix) + LabelFor(key));
}

void ItemListView::LayoutLines()
{
    engine::RectTransform* textRect = LinesText ? RectOf(*LinesText) : nullptr;
    if (!textRect)
        return;
    // The height never falls below 1, even for empty text. Text and scroll content get the same
    // height, so a text of 420 can be scrolled through exactly.
    const float height = std::max(1.0f, LinesText->preferredHeight());
    for (engine::RectTransform* rect : {textRect, LinesScroll ? LinesScroll->content() : nullptr}) {
        if (!rect)
            continue;
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        // The anchors span the parent's width, so a width delta of 0 means full width. Vertically
        // they coincide at the top, which makes this the actual height.
        rect->SetSizeDelta({0.0f, height});
    }
}

// Takes a reference instead of using this, because the view may be destroyed during the wait for
// the next frame.
engine::Routine ItemListView::LayoutRoutine(engine::Ref<ItemListView> view)
{
    co_await engine::NextFrame();
    if (!view)
        co_return;
    // Brings the canvases up to date first, so that LayoutLines measures the text with its current
    // width. Position 0 below is the bottom of the scroll area and shows the end of the text.
    engine::Canvas::ForceUpdateCanvases();
    view->LayoutLines();
    if (view->LinesScroll)
        view->LinesScroll->SetVerticalNormalizedPosition(0.0f);
    // Forgets the finished routine, so that the next RebuildLines does not try to stop it.
    view->m_state->layoutRoutine = {};
}

// Builds every entry anew from the contacts. RebuildTabs calls this too, so the list stays current
// even while it is hidden.
void ItemListView::RebuildSecondList()
{
    IChatService* chat = m_state->chat;
    if (!SecondListParent || !EntryPrefab || !chat)
        return;
    for (std::size_t i = SecondListParent->childCount(); i-- > 0;)
        engine::GameObject::Destroy(SecondListParent->GetChild(i).gameObject());
    for (const ChatContact& contact : chat->Contacts()) {
        engine::Button& entry = engine::GameObject::Instantiate(*EntryPrefab, SecondListParent.get());
        entry.gameObject().SetActive(true);
        if (auto* label = entry.GetComponentInChildren<engine::Text>())
            label->SetText(contact.Label.empty() ? std::string(TextConstants::ListText) : contact.Label);
        // The handler owns a copy of the key, since contact is only a reference into the chat's
        // list. Choosing a contact without a conversation makes RebuildTabs add a tab for it.
        entry.onClick.AddListener([view = engine::Ref<ItemListView>(this), key = contact.Key] {
            if (view)
                view->SelectChannel(key);
        });
    }
}

} // namespace ui
