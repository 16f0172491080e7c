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
#include "ui/widgets/ChatPartnerRow.h"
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

bool IsBlank(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

void Activate(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace

ChatPanel::ChatPanel(const ChatPanel& other)
    : engine::Behaviour(other)
    , CoroutineHost(other.CoroutineHost)
    , MessageContent(other.MessageContent)
    , PartnerContent(other.PartnerContent)
    , SidePanelA(other.SidePanelA)
    , SidePanelB(other.SidePanelB)
    , MessageRowTemplate(other.MessageRowTemplate)
    , PartnerRowTemplate(other.PartnerRowTemplate)
    , CloseButton(other.CloseButton)
    , ButtonA(other.ButtonA)
    , ButtonB(other.ButtonB)
    , SendButton(other.SendButton)
    , PartnerDropdown(other.PartnerDropdown)
    , SpriteGridContent(other.SpriteGridContent)
    , Sprites(other.Sprites)
    , SpriteButtonTemplate(other.SpriteButtonTemplate)
    , Input(other.Input)
    , KindIcons(other.KindIcons)
{
}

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
        SendButton->onClick.AddListener([this] { Send(std::nullopt); });
    BuildSpriteGrid();
    Subscribe();
    RebuildPartnerDropdown();
    RestartRows();
}

void ChatPanel::BuildSpriteGrid()
{
    if (!SpriteGridContent || !SpriteButtonTemplate)
        return;
    int column = 0;
    int row = 0;
    for (size_t i = 0; i < Sprites.size(); ++i) {
        if (i > 0 && i % SpritesPerRow == 0) {
            column = 0;
            ++row;
        }
        engine::Button& button = engine::GameObject::Instantiate(*SpriteButtonTemplate, SpriteGridContent.get());
        if (auto* image = button.GetComponent<engine::Image>())
            image->SetSprite(Sprites[i]);
        RowPlacement::SetTop(
            button, {static_cast<float>(column) * SpriteSpacing, static_cast<float>(row) * -SpriteSpacing});
        button.onClick.AddListener([panel = engine::Ref<ChatPanel>(this), index = static_cast<int>(i)] {
            if (panel)
                panel->AppendSpriteTag(index);
        });
        ++column;
    }
}

void ChatPanel::OnEnable()
{
    Subscribe();
    Activate(SidePanelA, false);
    Activate(SidePanelB, false);
    RebuildPartnerDropdown();
    RestartRows();
}

void ChatPanel::OnDisable() { Unsubscribe(); }

void ChatPanel::Subscribe()
{
    if (!m_subscriptions.Empty() || !m_chat)
        return;
    m_subscriptions += m_chat->Changed().Add([this] { OnChatChanged(); });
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
    if (!current.empty() && value >= 0 && static_cast<size_t>(value) < current.size())
        m_selectedPartnerText = current[static_cast<size_t>(value)].text;

    std::vector<engine::Dropdown::OptionData> options;
    options.emplace_back(std::string(TextConstants::AllPartnersLabel));
    for (const ChatPartner& partner : m_chat->Partners())
        options.emplace_back(partner.Text, KindIcon(partner.Kind));
    PartnerDropdown->SetOptions(std::move(options));

    const auto& rebuilt = PartnerDropdown->options();
    const auto kept = std::find_if(rebuilt.begin(), rebuilt.end(),
        [this](const engine::Dropdown::OptionData& option) { return option.text == m_selectedPartnerText; });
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
        if (kind == kinds[i] && KindIcons.size() > i + 1)
            return KindIcons[i + 1];
    }
    return KindIcons[0];
}

void ChatPanel::Send(std::optional<std::string> partnerId)
{
    if (partnerId && partnerId->empty())
        partnerId.reset();
    if (!partnerId && PartnerDropdown && PartnerDropdown->value() != 0 && m_chat) {
        const auto& options = PartnerDropdown->options();
        const int value = PartnerDropdown->value();
        if (value > 0 && static_cast<size_t>(value) < options.size())
            partnerId = m_chat->FindPartnerId(options[static_cast<size_t>(value)].text);
    }
    if (!Input || IsBlank(Input->text()) || !m_chat)
        return;
    m_chat->Send(Input->text(), partnerId);
    Input->SetText({});
}

void ChatPanel::SelectPartner(const std::string& partnerId)
{
    if (!PartnerDropdown || partnerId.empty() || !m_chat)
        return;
    const auto& partners = m_chat->Partners();
    const auto found = std::find_if(
        partners.begin(), partners.end(), [&](const ChatPartner& partner) { return partner.Id == partnerId; });
    if (found == partners.end())
        return;
    PartnerDropdown->SetValue(static_cast<int>(found - partners.begin()) + 1);
    m_selectedPartnerText = found->Text;
}

void ChatPanel::SendToPartner(const std::string& partnerId)
{
    SelectPartner(partnerId);
    Send(partnerId);
}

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
    if (!CoroutineHost || !CoroutineHost->isActiveAndEnabled()) {
        engine::Debug::LogError(TextConstants::ChatRowsHostMissingLog);
        return;
    }
    ++m_rebuildCount;
    foundation::CoroutineUtil::StopIfRunning(*CoroutineHost, m_runningRows);
    m_runningRows = CoroutineHost->StartCoroutine(BuildRows(engine::Ref<ChatPanel>(this), m_rebuildCount));
}

void ChatPanel::ClearRows()
{
    RowPlacement::DestroyAll(m_messageRows);
    RowPlacement::DestroyAll(m_partnerRows);
}

engine::Routine ChatPanel::BuildRows(engine::Ref<ChatPanel> panel, int rebuild)
{
    panel->ClearRows();
    if (!panel->m_chat)
        co_return;
    IChatService& chat = *panel->m_chat;
    if (panel->MessageRowTemplate && panel->MessageContent) {
        for (const ChatEntry& line : chat.Lines()) {
            if (!panel || panel->m_rebuildCount != rebuild)
                co_return;
            TextBlockRow& row
                = engine::GameObject::Instantiate(*panel->MessageRowTemplate, panel->MessageContent.get());
            if (row.Body)
                row.Body->SetText(chat.FormatLine(line));
            panel->m_messageRows.emplace_back(&row);
        }
    }
    if (panel->PartnerRowTemplate && panel->PartnerContent) {
        for (const ChatPartner& partner : chat.Partners()) {
            if (!panel || panel->m_rebuildCount != rebuild)
                co_return;
            ChatPartnerRow& row
                = engine::GameObject::Instantiate(*panel->PartnerRowTemplate, panel->PartnerContent.get());
            row.Setup(partner.Id, partner.Text, [owner = panel](const std::string& id) {
                if (owner)
                    owner->SendToPartner(id);
            });
            panel->m_partnerRows.emplace_back(&row);
        }
    }
    // The texts are laid out by the next frame: only then are the rows' heights known.
    co_await engine::NextFrame();
    if (panel && panel->m_rebuildCount == rebuild)
        panel->SizeContents();
}

void ChatPanel::SizeContents()
{
    float height = 0.0f;
    for (auto& row : m_messageRows) {
        if (!row)
            continue;
        row->SetTop(-height);
        row->FitHeight();
        height += row->ContentHeight();
    }
    if (MessageContent)
        MessageContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);

    height = 0.0f;
    for (auto& row : m_partnerRows) {
        if (!row)
            continue;
        RowPlacement::SetTop(*row, {0.0f, -height});
        height += ChatPartnerRow::Height;
    }
    if (PartnerContent)
        PartnerContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

} // namespace ui
