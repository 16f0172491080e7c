/*
 * Shows a server error to the player as a popup notice or a dialog, chosen by the message's code.
 * Present tries the handlers in turn and stops at the first that accepts the message, so one
 * message gives at most one notice. The two detail handlers share TryDetailNotice and parse the
 * full reply text again for its note. A false result means that nothing was shown.
 */
#include "net/ErrorNoticePresenter.h"

#include "net/INoticePopup.h"
#include "net/MessageText.h"
#include "net/ServerMessage.h"
#include "net/TextConstantsGate.h"

#include "engine/core/Log.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"
#include "foundation/text/TextSubstitutionTable.h"

#include <memory>

namespace net {

namespace {

// The menus' detail reply, of which only the last text member is read here.
struct DetailReply {
    std::string Note;
};

void from_json(const foundation::JsonValue& json, DetailReply& reply)
{
    foundation::JsonFields::Read(json, TextConstants::MemberNote, reply.Note);
}

} // namespace

ErrorNoticePresenter::ErrorNoticePresenter(INoticePopup& popup, foundation::IDialogPresenter& dialogs,
    const foundation::TextSubstitutionTable& textLookup)
    : m_popup(popup)
    , m_dialogs(dialogs)
    , m_textLookup(textLookup)
{
}

bool ErrorNoticePresenter::Present(const ServerMessage& message, std::string_view text)
{
    // The code dialog comes last because it accepts any code that has a text in the lookup table,
    // which could include the codes of the notices before it.
    return TryPlainNotice(message) || TryDetailNoticeA(message, text) || TryDetailNoticeB(message, text)
        || TryCodeDialog(message);
}

bool ErrorNoticePresenter::TryPlainNotice(const ServerMessage& message)
{
    if (message.Code != TextConstants::ErrorCodeNotice)
        return false;
    const std::string joined = MessageText::Text(&message, nullptr);
    // With no text in the message, the code itself is shown. The popup gets a view, so joined has
    // to live until the call returns.
    m_popup.Show(joined.empty() ? std::string_view(message.Code) : std::string_view(joined));
    return true;
}

bool ErrorNoticePresenter::TryDetailNoticeA(const ServerMessage& message, std::string_view text)
{
    return TryDetailNotice(message, text, TextConstants::ErrorCodeDetailA, TextConstants::ErrorPrefixA);
}

bool ErrorNoticePresenter::TryDetailNoticeB(const ServerMessage& message, std::string_view text)
{
    return TryDetailNotice(message, text, TextConstants::ErrorCodeDetailB, TextConstants::ErrorPrefixB);
}

bool ErrorNoticePresenter::TryDetailNotice(const ServerMessage& message, std::string_view text,
    std::string_view code, std::string_view prefix)
{
    if (message.Code != code)
        return false;
    std::string notice(prefix);
    // An unreadable detail reply still gets its notice, the prefix alone, as one without a note.
    const auto reply = foundation::JsonExtensions::FromJson<DetailReply>(text);
    if (reply)
        notice += reply->Note;
    else
        engine::Debug::LogError(std::string(TextConstants::DetailReplyUnreadableLog) + reply.Error());
    m_popup.Show(notice);
    return true;
}

bool ErrorNoticePresenter::TryCodeDialog(const ServerMessage& message)
{
    if (message.Code.empty())
        return false;
    const std::string_view dialogText = m_textLookup.GetText(message.Code);
    // A lookup that gives back the code itself counts as having no text, and the message is left
    // to the caller.
    if (dialogText == message.Code)
        return false;
    // The button closes the window that Show returns, so it learns the window afterwards.
    auto window = std::make_shared<engine::Ref<engine::Component>>();
    std::vector<foundation::DialogChoice> buttons;
    // The lambda shares ownership of the slot, which therefore outlives this method. Capturing the
    // window itself would copy a reference that is still empty.
    buttons.push_back({ std::string(TextConstants::ErrorDialogCloseLabel),
        [window] { foundation::DialogCloser(*window).Close(); } });
    *window = m_dialogs.Show(dialogText, std::move(buttons));
    return true;
}

} // namespace net
