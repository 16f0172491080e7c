#include "ui/panels/ScrollListPanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/text/Utf8Text.h"
#include "ui/AliveCall.h"
#include "ui/ports/IChatService.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/TextConstantsMenus.h"

#include <string>

namespace ui {

ScrollListPanel::ScrollListPanel(const ScrollListPanel& other)
    : engine::Behaviour(other)
    , MessageText(other.MessageText)
    , Input(other.Input)
    , SendButton(other.SendButton)
{
}

engine::GameObject& ScrollListPanel::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::ScrollListPanelName, {600.0f, 420.0f});
    auto& panel = root.AddComponent<ScrollListPanel>();
    panel.MessageText = PrefabParts::TextAt(
        root, TextConstants::ScrollListMessagesName, {0.5f, 1.0f}, {580.0f, 350.0f}, {0.0f, -10.0f});
    panel.Input
        = PrefabParts::Field(root, TextConstants::ScrollListInputName, {0.0f, 0.0f}, {470.0f, 40.0f}, {10.0f, 10.0f});
    panel.SendButton = PrefabParts::Button(root, TextConstants::ScrollListSendName, TextConstants::ScrollListSendLabel,
        {1.0f, 0.0f}, {100.0f, 40.0f}, {-10.0f, 10.0f});
    return root;
}

void ScrollListPanel::Construct(IChatService* chat)
{
    Unsubscribe();
    m_chat = chat;
    // Injected while shown: follow the service from now on.
    if (isActiveAndEnabled()) {
        Subscribe();
        Refresh();
    }
}

void ScrollListPanel::SetVisible(bool visible)
{
    if (gameObject().activeSelf() != visible) {
        // Enabling subscribes and refreshes, disabling lets go of the service.
        gameObject().SetActive(visible);
        return;
    }
    if (visible) {
        Subscribe();
        Refresh();
    }
}

void ScrollListPanel::InjectFrom(engine::Container& container) { container.Inject(*this); }

void ScrollListPanel::Start()
{
    if (SendButton)
        SendButton->onClick.AddListener(AliveCall(engine::Ref<ScrollListPanel>(this), &ScrollListPanel::Send));
}

void ScrollListPanel::OnEnable()
{
    Subscribe();
    Refresh();
}

void ScrollListPanel::OnDisable() { Unsubscribe(); }

void ScrollListPanel::OnDestroy() { Unsubscribe(); }

void ScrollListPanel::Refresh()
{
    if (!MessageText || !m_chat)
        return;
    std::string text;
    bool first = true;
    for (const ChatEntry& line : m_chat->Lines()) {
        if (!first)
            text += TextConstants::ScrollListLineSeparator;
        text += m_chat->FormatLine(line);
        first = false;
    }
    MessageText->SetText(std::move(text));
}

void ScrollListPanel::Send()
{
    if (!Input || !m_chat || foundation::Utf8Text::IsNullOrWhiteSpace(Input->text()))
        return;
    const std::string text(foundation::Utf8Text::Trim(Input->text()));
    m_chat->Send(text, std::nullopt);
    Input->SetText({});
}

void ScrollListPanel::Subscribe()
{
    if (!m_subscriptions.Empty() || !m_chat)
        return;
    m_subscriptions += m_chat->Changed().Add(AliveCall(engine::Ref<ScrollListPanel>(this), &ScrollListPanel::Refresh));
}

void ScrollListPanel::Unsubscribe() { m_subscriptions.Clear(); }

} // namespace ui
