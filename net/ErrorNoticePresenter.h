#pragma once

#include <string_view>

namespace foundation {
class IDialogPresenter;
class TextSubstitutionTable;
}

namespace net {

class INoticePopup;
struct ServerMessage;

// Turns a failed reply into what the player sees: a short notice or a dialog with one button that
// closes it, chosen by the reply's code. A reply is shown in one way only: the handlers are tried
// in the order of Present, and the first that applies shows it. Main thread only.
class ErrorNoticePresenter {
public:
    ErrorNoticePresenter(INoticePopup& popup, foundation::IDialogPresenter& dialogs,
        const foundation::TextSubstitutionTable& textLookup);

    // True when a notice or a dialog was shown.
    bool Present(const ServerMessage& message, std::string_view text);

    // Code TextConstants::ErrorCodeNotice: a notice of the reply's joined lines (or its code).
    bool TryPlainNotice(const ServerMessage& message);
    // Codes TextConstants::ErrorCodeDetailA and ErrorCodeDetailB: a notice of the prefix followed
    // by the note of the menus' detail reply read from the text.
    bool TryDetailNoticeA(const ServerMessage& message, std::string_view text);
    bool TryDetailNoticeB(const ServerMessage& message, std::string_view text);
    // A code that the text lookup knows: a dialog of its text.
    bool TryCodeDialog(const ServerMessage& message);

private:
    bool TryDetailNotice(const ServerMessage& message, std::string_view text, std::string_view code,
        std::string_view prefix);

    INoticePopup& m_popup;
    foundation::IDialogPresenter& m_dialogs;
    const foundation::TextSubstitutionTable& m_textLookup;
};

} // namespace net
