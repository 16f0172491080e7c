#pragma once

#include <string_view>

// Texts of the interface shell.
namespace TextConstants {

// Labels that callers of the dialog service put on their buttons: A closes a dialog without
// choosing, B acknowledges a message.
inline constexpr std::string_view ButtonLabelA = "OK";
inline constexpr std::string_view ButtonLabelB = "OK";
inline constexpr std::string_view ButtonLabelC = "Retry";

// The analytics event that every notice reports, and the key its message goes under.
inline constexpr std::string_view NoticeEventName = "notice_shown";
inline constexpr std::string_view NoticeEventKey = "message";

// The countdown's text; {0} is the whole seconds left, rounded up.
inline constexpr std::string_view CountdownFormat = "{0}";

// Log texts of the shell.
inline constexpr std::string_view DialogFailedLog = "The dialog could not be shown: ";
inline constexpr std::string_view DialogPrefabMissing = "the dialog prefab is missing";
inline constexpr std::string_view DialogWindowMissing = "the dialog prefab has no dialog window on its root";
inline constexpr std::string_view DialogMessageTextMissing = "the dialog window has no message text";
inline constexpr std::string_view DialogTemplateMissing = "the dialog window has no button template with a button";
inline constexpr std::string_view DialogButtonMissing = "a dialog button is missing";
inline constexpr std::string_view RowNotRectLog = "A text row needs a rectangle transform: ";
inline constexpr std::string_view ScreenRoleMissingLog = "No screen plays the screen role ";
// Ends a notice cut to what its popup holds.
inline constexpr std::string_view NoticeCutMark = "\u2026";
inline constexpr std::string_view NoticeHostMissingLog = "The notice popup has no active coroutine host to fit its frame";

// Object names of the shell's prefabs.
inline constexpr std::string_view DialogPrefabName = "DialogWindow";
inline constexpr std::string_view DialogBackdropName = "Backdrop";
inline constexpr std::string_view DialogFrameName = "Frame";
inline constexpr std::string_view DialogMessageName = "Message";
inline constexpr std::string_view DialogButtonsName = "Buttons";
inline constexpr std::string_view DialogTemplatesName = "Templates";
inline constexpr std::string_view DialogButtonTemplateName = "ButtonTemplate";
inline constexpr std::string_view LabelName = "Label";
inline constexpr std::string_view NoticePrefabName = "NoticePopup";
inline constexpr std::string_view NoticeFrameName = "Frame";
inline constexpr std::string_view NoticeMessageName = "Message";
inline constexpr std::string_view NoticeCloseName = "Close";
inline constexpr std::string_view NoticeCloseLabel = "X";
inline constexpr std::string_view FillBarPrefabName = "IntroFillBar";
inline constexpr std::string_view FillBarFillName = "Fill";
inline constexpr std::string_view FillBarCaptionName = "Caption";
inline constexpr std::string_view CountdownPrefabName = "Countdown";
inline constexpr std::string_view CountdownFillName = "Fill";
inline constexpr std::string_view LoadingPrefabName = "LoadingStatus";
inline constexpr std::string_view LoadingStatusName = "Status";
inline constexpr std::string_view TextRowPrefabName = "TextRow";
inline constexpr std::string_view TextRowBodyName = "Body";

} // namespace TextConstants
