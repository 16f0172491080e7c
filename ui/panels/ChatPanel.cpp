/*
 * Keeps the chat window in step with the chat service. While the panel is enabled, each change
 * event rebuilds the contact dropdown and restarts the routine that makes the rows on
 * CoroutineHost. Option 0 of the dropdown is everyone and contact i is option i + 1, a mapping
 * that Send and SelectContact share. The rebuild counter tells a routine whether a newer one has
 * replaced it. Construct has to supply the service first: until then subscribing, filling the
 * dropdown and sending return early.
 */
#include "ui/panels/ChatPanel.h"

#include "engine/content/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/CoroutineUtil.h"
#include "net/TextConstantsNet.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/text/Utf8Text.h"
#include "ui/AliveCall.h"
#include "ui/widgets/ContactRow.h"
#include "ui/widgets/SpriteGrid.h"
#include "ui/ports/IChatService.h"
#include "ui/ports/IChatWindow.h"
#include "ui/widgets/RowPlacement.h"
#include "ui/widgets/TextBlockRow.h"
#include "ui/TextConstantsPanels.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ui {

namespace {

// A reference that is not set is skipped, so the side panels are optional.
void Activate(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace


// Keeps plain pointers: both objects must outlive the panel's use of them.
void ChatPanel::Construct(IChatService& chat, IChatWindow& chatWindow)
{
    m_chat = &chat;
    m_chatWindow = &chatWindow;
}

void ChatPanel::Start()
{
    if (CloseButton)
        CloseButton->onClick.AddListener([this] {
            if (m_chatWindow)
                m_chatWindow->Close();
        });
    if (ButtonA)
        ButtonA->onClick.AddListener([this] { Activate(SidePanelA, true); });
    if (ButtonB)
        ButtonB->onClick.AddListener([this] { Activate(SidePanelB, true); });
    if (SendButton)
        SendButton->onClick.AddListener([this] { Send(); });
    BuildSpriteGrid();
    // Covers a panel enabled before Construct: Subscribe gave up then and succeeds here. If it had
    // already succeeded, this call adds nothing.
    Subscribe();
    RebuildPartnerDropdown();
    RestartRows();
}

void ChatPanel::BuildSpriteGrid()
{
    if (!SpriteGridContent || !SpriteButtonTemplate)
        return;
    // The callback holds a Ref and tests it, so a grid button that outlives the panel does
    // nothing.
    SpriteGrid::Build(*SpriteGridContent, *SpriteButtonTemplate, Sprites, [panel = engine::Ref<ChatPanel>(this)](int index) {
        if (panel)
            panel->AppendSpriteTag(index);
    });
}

void ChatPanel::OnEnable()
{
    Subscribe();
    Activate(SidePanelA, false);
    Activate(SidePanelB, false);
    RebuildPartnerDropdown();
    RestartRows();
}

// Changes go unheard while the panel is disabled; the rebuild in OnEnable catches up on them.
void ChatPanel::OnDisable() { Unsubscribe(); }

void ChatPanel::Subscribe()
{
    // Without the first test, Start after OnEnable would subscribe twice and every change would
    // rebuild twice.
    if (!m_subscriptions.Empty() || !m_chat)
        return;
    m_subscriptions += m_chat->LinesChanged().Add([this] { OnChatChanged(); });
    m_subscriptions += m_chat->ConversationsChanged().Add([this] { OnChatChanged(); });
}

void ChatPanel::Unsubscribe() { m_subscriptions.Clear(); }

void ChatPanel::OnChatChanged()
{
    RebuildPartnerDropdown();
    RestartRows();
}

void ChatPanel::RebuildPartnerDropdown()
{
    if (!PartnerDropdown || !m_chat)
        return;
    const auto& current = PartnerDropdown->options();
    const int value = PartnerDropdown->value();
    // The chosen text must be saved before SetOptions replaces the list. With no options or a
    // value out of range, the text remembered earlier stays.
    if (!current.empty() && value >= 0 && static_cast<size_t>(value) < current.size())
        m_selectedPartnerText = current[static_cast<size_t>(value)].text;

    std::vector<engine::Dropdown::OptionData> options;
    options.emplace_back(std::string(TextConstants::AllPartnersLabel));
    for (const ChatContact& contact : m_chat->Contacts())
        options.emplace_back(contact.Label, KindIcon(contact.Kind));
    PartnerDropdown->SetOptions(std::move(options));

    const auto& rebuilt = PartnerDropdown->options();
    // Matched by text, since positions shift when contacts come and go: a label that moves from
    // option 2 to option 3 takes the selection with it. Among equal labels the first is chosen.
    const auto kept = std::find_if(rebuilt.begin(), rebuilt.end(),
        [this](const engine::Dropdown::OptionData& option) { return option.text == *m_selectedPartnerText; });
    if (kept != rebuilt.end())
        PartnerDropdown->SetValue(static_cast<int>(kept - rebuilt.begin()));
}

std::shared_ptr<engine::Sprite> ChatPanel::KindIcon(std::string_view kind) const
{
    if (KindIcons.empty())
        return nullptr;
    const std::array<std::string_view, 4> kinds {TextConstants::MessageTypeUnit, TextConstants::PartnerKindB,
        TextConstants::PartnerKindC, TextConstants::PartnerKindD};
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Kind i uses entry i + 1, so the third kind (i = 2) needs at least four icons; with fewer
        // it falls through to the default.
        if (kind == kinds[i] && KindIcons.size() > i + 1)
            return KindIcons[i + 1];
    }
    return KindIcons[0];
}

void ChatPanel::Send()
{
    if (!Input || foundation::Utf8Text::IsNullOrWhiteSpace(Input->text()) || !m_chat)
        return;
    // The dropdown lists everyone first, then the service's contacts in order.
    std::string key;
    const auto& contacts = m_chat->Contacts();
    // Value 0 leaves the key empty, and value 3 picks contacts[2], which needs at least three
    // contacts.
    if (PartnerDropdown && PartnerDropdown->value() > 0
        && static_cast<std::size_t>(PartnerDropdown->value()) <= contacts.size())
        key = contacts[static_cast<std::size_t>(PartnerDropdown->value()) - 1].Key;
    m_chat->Send(std::string(foundation::Utf8Text::Trim(Input->text())), key, SendChannel);
    Input->SetText({});
}

void ChatPanel::SelectContact(const std::string& key)
{
    if (!PartnerDropdown || key.empty() || !m_chat)
        return;
    const auto& contacts = m_chat->Contacts();
    // Searches the service's current contacts, so a click on a row whose contact has since left
    // finds nothing.
    const auto found
        = std::find_if(contacts.begin(), contacts.end(), [&](const ChatContact& contact) { return contact.Key == key; });
    if (found == contacts.end())
        return;
    PartnerDropdown->SetValue(static_cast<int>(found - contacts.begin()) + 1);
    m_selectedPartnerText = found->Label;
}

// Adds the tag at the end of the text, wherever the caret is.
void ChatPanel::AppendSpriteTag(int index)
{
    if (!Input)
        return;
    Input->SetText(
        Input->text() + foundation::CompositeFormat::Format(TextConstants::SpriteTagFormat, {std::to_string(index)}));
}

void ChatPanel::RestartRows()
{
    if (!gameObject().activeSelf())
        return;
    // Checked before anything is cleared, so without a usable host the old rows stay on display.
    if (!CoroutineHost || !CoroutineHost->isActiveAndEnabled()) {
        engine::Debug::LogError(TextConstants::ChatRowsHostMissingLog);
        return;
    }
    // Raised before the new start, so that the new routine carries the current number. When the
    // counter goes from 4 to 5, a routine started with 4 stops at its next check.
    ++m_rebuildCount;
    foundation::CoroutineUtil::StopIfRunning(*CoroutineHost, m_runningRows);
    m_runningRows = CoroutineHost->StartCoroutine(RebuildRoutine(engine::Ref<ChatPanel>(this), m_rebuildCount));
}

// The click subscriptions are dropped together with the rows; otherwise they would pile up with
// each rebuild.
void ChatPanel::ClearRows()
{
    RowPlacement::DestroyAll(*m_messageRows);
    RowPlacement::DestroyAll(*m_partnerRows);
    m_rowSubscriptions.Clear();
}

// Static, with the panel passed as a Ref, so that after a wait the routine can notice that the
// panel is gone. A member coroutine would hold only a plain this pointer.
engine::Routine ChatPanel::RebuildRoutine(engine::Ref<ChatPanel> panel, int rebuild)
{
    // A newer build moved the counter on: this one stops before it touches the rows again.
    const auto overtaken = [&panel, rebuild] { return !panel || panel->m_rebuildCount != rebuild; };
    panel->ClearRows();
    if (!panel->m_chat)
        co_return;
    IChatService& chat = *panel->m_chat;
    if (panel->MessageRowTemplate && panel->MessageContent) {
        for (const ChatEntry& line : chat.Lines()) {
            // The loop has no wait, so this can turn true only when a call made in the loop leads
            // to RestartRows or destroys the panel.
            if (overtaken())
                co_return;
            TextBlockRow& row
                = engine::GameObject::Instantiate(*panel->MessageRowTemplate, panel->MessageContent.get());
            if (row.Body)
                row.Body->SetText(chat.DisplayText(line.Rich));
            panel->m_messageRows->emplace_back(&row);
        }
    }
    if (panel->PartnerRowTemplate && panel->PartnerContent) {
        for (const ChatContact& contact : chat.Contacts()) {
            if (overtaken())
                co_return;
            ContactRow& row = engine::GameObject::Instantiate(*panel->PartnerRowTemplate, panel->PartnerContent.get());
            row.Setup(contact.Key, contact.Label);
            panel->m_rowSubscriptions += row.Clicked.Add(AliveCall(panel, &ChatPanel::SelectContact));
            panel->m_partnerRows->emplace_back(&row);
        }
    }
    // The texts are laid out by the end of the frame: only then are the rows' heights known.
    co_await engine::WaitForEndOfFrame();
    if (overtaken())
        co_return;
    panel->StackRows();
    // The scroll position is relative to the content's size, so it is set one frame end after the
    // stacking.
    co_await engine::WaitForEndOfFrame();
    if (overtaken())
        co_return;
    // Vertical 0 is the lower end, where the last line stands.
    if (panel->MessageScroll)
        panel->MessageScroll->SetNormalizedPosition({0.0f, 0.0f});
    // Makes RowsRunning false. An overtaken build must not get this far, or it would wipe the
    // handle of its successor.
    panel->m_runningRows = engine::Coroutine {};
}

// Both lists use the same gap: below a row 40 high at the top, the next one starts 50 down.
void ChatPanel::StackRows()
{
    RowPlacement::Stack(*m_messageRows, MessageContent.get(), RowGap);
    RowPlacement::Stack(*m_partnerRows, PartnerContent.get(), RowGap);
}

} // namespace ui
