#pragma once

#include <string_view>

// Texts of the chat panels: the scroll list panel with its tabs, the tabbed chat view and the log
// view.
namespace TextConstants {

// A tab whose label is empty.
inline constexpr std::string_view ListText = "...";
// Between two lines of a chat text.
inline constexpr std::string_view ListLabelText = "\n";
// A conversation without lines.
inline constexpr std::string_view EmptyConversationText = "No messages yet.";
// Before the partner's name in the input's placeholder while a conversation is chosen.
inline constexpr std::string_view ConversationPrefix = "To ";
// The object name of a channel tab: the prefix and the channel's enumerator name.
inline constexpr std::string_view ChannelTabNamePrefix = "ChannelTab";
inline constexpr std::string_view ConversationTabName = "ConversationTab";
// The tabbed view's title with no channel chosen, the prefix of a channel's title, and the text of
// a chosen channel without lines.
inline constexpr std::string_view ItemListText = "Chat";
inline constexpr std::string_view ItemListTitlePrefix = "Chat: ";
inline constexpr std::string_view ItemListEmptyText = "No messages here yet.";

// Prefab object names.
inline constexpr std::string_view ChatTabName = "Tab";
inline constexpr std::string_view ChatTabsName = "Tabs";
inline constexpr std::string_view ChatTabLabelName = "Label";
inline constexpr std::string_view ContactRowName = "ContactRow";
inline constexpr std::string_view ContactsButtonName = "Contacts";
inline constexpr std::string_view ContactsButtonLabel = "Contacts";
inline constexpr std::string_view ContactsPanelName = "ContactsPanel";
inline constexpr std::string_view SpritesButtonName = "Smileys";
inline constexpr std::string_view SpritesButtonLabel = "Smileys";
inline constexpr std::string_view SpritesPanelName = "SmileysPanel";
inline constexpr std::string_view ChatListContentName = "Content";
inline constexpr std::string_view ChatPlaceholderName = "Placeholder";
inline constexpr std::string_view ItemListViewName = "ItemListView";
inline constexpr std::string_view ItemListTitleName = "Title";
inline constexpr std::string_view ItemListAllName = "All";
inline constexpr std::string_view ItemListAllLabel = "All";
inline constexpr std::string_view ItemListToggleName = "People";
inline constexpr std::string_view ItemListToggleLabel = "People";
inline constexpr std::string_view ItemListSecondListName = "SecondList";
inline constexpr std::string_view ItemListEntryName = "Entry";
inline constexpr std::string_view ItemListTrailingName = "End";
inline constexpr std::string_view LogViewPanelName = "LogViewPanel";
inline constexpr std::string_view LogViewCloseName = "Close";
inline constexpr std::string_view LineRowName = "LineRow";

inline constexpr std::string_view LogViewHostMissingLog
    = "The log view's coroutine host is missing or inactive: its rows are not rebuilt";

} // namespace TextConstants
