#pragma once

#include <string_view>

// Texts of the server-driven panels: the server panel, the scroll list, the world action popup,
// the text panel and the record detail.
namespace TextConstants {

// Prefab object names.
inline constexpr std::string_view ServerPanelName = "ServerPanel";
inline constexpr std::string_view ServerPanelTitleName = "Title";
inline constexpr std::string_view ServerPanelTitle = "Server";
inline constexpr std::string_view ScrollListPanelName = "ScrollListPanel";
inline constexpr std::string_view ScrollListMessagesName = "Messages";
inline constexpr std::string_view ScrollListInputName = "Input";
inline constexpr std::string_view ScrollListSendName = "Send";
inline constexpr std::string_view ScrollListSendLabel = "Send";
inline constexpr std::string_view WorldActionPanelName = "WorldActionPanel";
inline constexpr std::string_view WorldActionFirstSectionName = "FirstSection";
inline constexpr std::string_view WorldActionSecondSectionName = "SecondSection";
inline constexpr std::string_view WorldActionCaptionName = "Caption";
inline constexpr std::string_view WorldActionDetailsName = "Details";
inline constexpr std::string_view WorldActionDetailsLabel = "Details";
inline constexpr std::string_view WorldActionButtonName = "Action";
inline constexpr std::string_view WorldActionButtonLabel = "Go";
inline constexpr std::string_view WorldActionDetailsTextName = "DetailsText";
inline constexpr std::string_view TextPanelName = "TextPanel";
inline constexpr std::string_view RecordDetailPanelName = "RecordDetailPanel";
inline constexpr std::string_view RecordDetailCloseName = "Close";
inline constexpr std::string_view RecordDetailCloseLabel = "Close";
inline constexpr std::string_view RecordDetailContentName = "Content";
inline constexpr std::string_view RecordDetailStatusName = "Status";

// Between two lines of the scroll list.
inline constexpr std::string_view ScrollListLineSeparator = "\n";

// The record detail's request: its key (the request's field) and the default record it asks for.
inline constexpr std::string_view RecordRequestKey = "record";
inline constexpr std::string_view RecordRequestDefaultValue = "profile";
// The default value of the server panel's request.
inline constexpr std::string_view ServerPanelDefaultValue = "menu";

} // namespace TextConstants
