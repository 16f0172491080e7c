#pragma once

#include <string_view>

// Texts of the reply list panel and the message panel. The fake game server of the tests builds
// its replies from the same constants.
namespace TextConstants {

// The reply list: a reply of type MessageTypeReply whose kind member starts with the prefix.
inline constexpr std::string_view ReplyListKindPrefix = "unitList";
inline constexpr std::string_view ReplyEntriesMember = "entries";
inline constexpr std::string_view ReplyEntryIconMember = "icon";
inline constexpr std::string_view ReplyEntryNameMember = "name";
inline constexpr std::string_view ReplyEntryAmountMember = "amount";
inline constexpr std::string_view ReplyEntryCountMember = "count";
// An entry with an amount shows this title and the local icon instead of its own.
inline constexpr std::string_view ReplyAmountLabel = "Amount";
inline constexpr std::string_view ReplyAmountIconPath = "Icons/amount";

// The message page: the reply's page member holds the title, the text and the options; each
// option is an array of [value, label].
inline constexpr std::string_view MessagePageMember = "page";
inline constexpr std::string_view PageTitleMember = "title";
inline constexpr std::string_view PageTextMember = "text";
inline constexpr std::string_view PageOptionsMember = "options";
// A picture named inside a page text: [picture='harbour.png']. The tag is taken out of the text,
// the quoted name is fetched from TextPrefix. The bounded repeat keeps the search's depth small
// whatever the server sends.
inline constexpr std::string_view PictureTagPattern = R"(\[picture='[^'\[\]]{1,200}'\])";
inline constexpr std::string_view PictureNamePattern = R"('[^']*')";
inline constexpr std::string_view StringArgText = "'";
// The base address of the server's pictures.
inline constexpr std::string_view TextPrefix = "http://127.0.0.1:8080/";
// The page text is ItemTextPrefix + title + MessageTitleSuffix + text.
inline constexpr std::string_view ItemTextPrefix = "<b>";
inline constexpr std::string_view MessageTitleSuffix = "</b>\n";
inline constexpr std::string_view LeaveOptionLabel = "Leave";

// Log texts.
inline constexpr std::string_view ReplyListUnreadableLog = "The reply list could not be read: ";
inline constexpr std::string_view MessagePageUnreadableLog = "The message page could not be read: ";
inline constexpr std::string_view MessageOptionMalformedLog = "A message page option is not a [value, label] pair; the options stop at index ";
inline constexpr std::string_view PicturePatternFailedLog = "The picture reference of a message page could not be searched: ";

// Object names of the panels' prefabs.
inline constexpr std::string_view ReplyListPanelPrefabName = "ReplyListPanel";
inline constexpr std::string_view MessagePanelPrefabName = "MessagePanel";
inline constexpr std::string_view ReplyRowPrefabName = "ReplyRow";
inline constexpr std::string_view MessageOptionRowPrefabName = "OptionRow";
inline constexpr std::string_view ReplyPanelScrollName = "Scroll";
inline constexpr std::string_view ReplyPanelContentName = "Content";
inline constexpr std::string_view ReplyPanelTemplatesName = "Templates";
inline constexpr std::string_view ReplyPanelBackName = "Back";
inline constexpr std::string_view ReplyPanelBackLabel = "Back";
inline constexpr std::string_view ReplyRowTitleName = "Title";
inline constexpr std::string_view ReplyRowValueName = "Value";
inline constexpr std::string_view ReplyRowIconName = "Icon";
inline constexpr std::string_view MessagePictureName = "Picture";
inline constexpr std::string_view MessagePageTextName = "PageText";

} // namespace TextConstants
