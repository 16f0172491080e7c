#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"
#include "engine/core/Transient.h"
#include "ui/model/ChatChannel.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputField;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

namespace ui {

class IChatService;
class ItemListTab;

// The tabbed chat view: one tab per conversation of the chat service after an all-lines tab, the
// lines of the chosen conversation (or every line) in one text, the input with its send button,
// and a second list of the service's contacts, each of which chooses its conversation. Tabs are
// kept in step with the conversations: a tab keeps its key for as long as its conversation is
// listed, new ones are made and gone ones destroyed. Every scene reference may be missing. Main
// thread only.
class ItemListView : public engine::Behaviour {
public:
    // The channel of a line sent while no conversation is chosen.
    static constexpr ChatChannel SendChannel = ChatChannel::First;

    engine::Ref<engine::Text> LinesText;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::ScrollRect> LinesScroll;
    engine::Ref<ItemListTab> TabPrefab;
    // Before the conversation tabs; its click shows every line.
    engine::Ref<ItemListTab> AllTab;
    // Kept after the last tab.
    engine::Ref<engine::Transform> Trailing;
    // Shows the second list; hidden at set-up.
    engine::Ref<engine::GameObject> ToggleObject;
    engine::Ref<engine::Transform> SecondListParent;
    // Cloned per contact; its text shows the contact's label.
    engine::Ref<engine::Button> EntryPrefab;
    engine::Ref<engine::Transform> TabParent;
    engine::Ref<engine::InputField> Input;
    engine::Ref<engine::Button> SendButton;
    engine::Ref<engine::Button> ToggleButton;

    // The view with its title, tab strip, lines, input, send and the contacts list.
    static engine::GameObject& CreatePrefab();

    void Construct(IChatService* chat) { m_state->chat = chat; }

    // Wires the buttons and hides the toggle object.
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

    // Subscribes to the service's changes once, then rebuilds the tabs and the lines.
    void Refresh();
    void Unsubscribe() { m_state->subscriptions.Clear(); }
    // Already in that state: a show refreshes. Otherwise only switches the object.
    void SetVisible(bool visible);
    // An empty key shows every line.
    void SelectChannel(const std::string& key);
    void SelectAll();
    void ToggleSecondList();
    // Sends the trimmed input to the chosen conversation, or on SendChannel; blank input is not sent.
    void Send();
    void RebuildTabs();
    void RebuildLines();
    void RebuildSecondList();

    const std::string& SelectedKey() const { return m_state->selectedKey; }
    const std::vector<engine::Ref<ItemListTab>>& Tabs() const { return m_state->tabs; }
    const std::vector<std::string>& TabKeys() const { return m_state->tabKeys; }

private:
    struct State {
        IChatService* chat = nullptr;
        engine::Coroutine layoutRoutine;
        engine::Subscriptions subscriptions;
        std::vector<engine::Ref<ItemListTab>> tabs;
        std::vector<std::string> tabKeys;
        std::vector<std::string> keys;
        std::unordered_map<std::string, std::string> labels;
        std::string selectedKey;
    };

    static engine::Routine LayoutRoutine(engine::Ref<ItemListView> view);
    std::string LabelFor(const std::string& key) const;
    void UpdateHighlights();
    void LayoutLines();

    engine::Transient<State> m_state;
};

} // namespace ui
