/*
 * Fills a partner row and forwards its button's click to the action given in Setup.
 */
#include "ui/widgets/ChatPartnerRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ui {

ChatPartnerRow::ChatPartnerRow(const ChatPartnerRow& other)
    : engine::Behaviour(other)
    , Button(other.Button)
    , Label(other.Label)
{
}

void ChatPartnerRow::Setup(std::string id, std::string text, std::function<void(const std::string&)> clicked)
{
    m_id = std::move(id);
    m_clicked = std::move(clicked);
    if (Label) {
        Label->SetRichText(false);
        Label->SetText(std::move(text));
    }
}

void ChatPartnerRow::Start()
{
    // The listener reads m_clicked and m_id at click time, so Setup may run before or after Start
    // and may be repeated.
    if (Button)
        Button->onClick.AddListener([this] {
            if (m_clicked)
                m_clicked(m_id);
        });
}

} // namespace ui
