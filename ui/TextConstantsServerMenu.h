#pragma once

#include "foundation/TextConstantsShell.h"

#include <string_view>

// Texts of the server-driven button menus (the server menu panel and the button grid menu), their
// command list, their button item and the record detail panel.
namespace TextConstants {

// The command names of the menu command list, in its default order. The cell-command names
// MenuKeyA, MenuKeyB and MenuKeyC are the foundation's reserved names.
inline constexpr std::string_view MenuCellCommand2 = "cell.move";
inline constexpr std::string_view MenuCellCommand3 = "cell.strike";
inline constexpr std::string_view MenuCellCommand5 = "cell.place";
inline constexpr std::string_view MenuTextCommand1 = "unit.select";
inline constexpr std::string_view MenuTextCommand2 = "unit.target";
inline constexpr std::string_view MenuTextCommand3 = "unit.swap";
inline constexpr std::string_view MenuTextCommand4 = "unit.inspect";
// Sent at once with the success text.
inline constexpr std::string_view MenuStatusCommand = "status";
// Asks another part for a number.
inline constexpr std::string_view MenuNumberCommand = "amount";
// Commands of a battle session: their good reply raises the menu's confirmation event.
inline constexpr std::string_view MenuSessionCommand1 = "session.start";
inline constexpr std::string_view MenuSessionCommand2 = "session.join";
inline constexpr std::string_view MenuSessionCommand3 = "session.leave";
// Commands the server menu confirms in a dialog first; their good reply reloads the scene.
inline constexpr std::string_view MenuConfirmCommand1 = "confirm.reset";
inline constexpr std::string_view MenuConfirmCommand2 = "confirm.transfer";

// The confirmation dialog: its message, the labels of its three choices (the fourth button is
// ButtonLabelA and only closes) and the values the second and third choices send.
inline constexpr std::string_view MenuConfirmMessage = "Are you sure?";
inline constexpr std::string_view MenuConfirmChoice1 = "Yes";
inline constexpr std::string_view MenuConfirmChoice2 = "Keep for later";
inline constexpr std::string_view MenuConfirmChoice3 = "No";
inline constexpr std::string_view MenuConfirmValue2 = "later";
inline constexpr std::string_view MenuConfirmValue3 = "declined";

// A button's caption with its count: caption, then count.
inline constexpr std::string_view MenuButtonCountFormat = "{0} ({1})";

// Members of the menu reply: its five button lists, and the members of their records.
inline constexpr std::string_view MenuFirstListMember = "buttons";
inline constexpr std::string_view MenuFirstItemListMember = "items";
inline constexpr std::string_view MenuSecondListMember = "moreButtons";
inline constexpr std::string_view MenuSecondItemListMember = "moreItems";
inline constexpr std::string_view MenuCommandListMember = "commands";
inline constexpr std::string_view MenuRecordValueMember = "value";
inline constexpr std::string_view MenuRecordStateMember = "state";
inline constexpr std::string_view MenuRecordCountMember = "count";
inline constexpr std::string_view MenuRecordLabelMember = "label";
inline constexpr std::string_view MenuRecordCommandMember = "command";

// Members of the record reply.
inline constexpr std::string_view RecordPicturesMember = "pictures";
inline constexpr std::string_view RecordText1Member = "text1";
inline constexpr std::string_view RecordText2Member = "text2";
inline constexpr std::string_view RecordText3Member = "text3";
inline constexpr std::string_view RecordStatusMember = "recordStatus";
inline constexpr std::string_view RecordStatusNoteMember = "statusNote";
inline constexpr std::string_view RecordText4Member = "text4";
inline constexpr std::string_view RecordText5Member = "text5";
inline constexpr std::string_view RecordText6Member = "text6";
inline constexpr std::string_view RecordText7Member = "text7";
inline constexpr std::string_view RecordListMember = "list";
inline constexpr std::string_view RecordNoteMember = "note";
// Each list entry is shown as this prefix, the entry and TextSeparator.
inline constexpr std::string_view RecordListItemPrefix = "- ";
// A picture address that carries this is whole; any other is relative to the pictures' base.
inline constexpr std::string_view MatchMarker = "://";
inline constexpr std::string_view HttpScheme = "http://";
inline constexpr std::string_view HttpsScheme = "https://";

// Prefab object names and labels.
inline constexpr std::string_view ServerMenuPanelName = "ServerMenuPanel";
inline constexpr std::string_view ButtonGridMenuName = "ButtonGridMenu";
inline constexpr std::string_view MenuContentName = "Content";
inline constexpr std::string_view MenuFirstTabName = "FirstTab";
inline constexpr std::string_view MenuSecondTabName = "SecondTab";
inline constexpr std::string_view MenuCommandTabName = "CommandTab";
inline constexpr std::string_view MenuFirstItemTabName = "ItemTab";
inline constexpr std::string_view MenuBackName = "Back";
inline constexpr std::string_view MenuFirstTabLabel = "Menu";
inline constexpr std::string_view MenuSecondTabLabel = "More";
inline constexpr std::string_view MenuCommandTabLabel = "Commands";
inline constexpr std::string_view MenuSecondItemTabLabel = "Supplies";
inline constexpr std::string_view MenuFirstItemTabLabel = "Items";
inline constexpr std::string_view MenuBackLabel = "Back";
// The tab's child whose image is the tab's accent.
inline constexpr std::string_view ChildObjectName = "Accent";
inline constexpr std::string_view MenuButtonName = "MenuButton";
inline constexpr std::string_view MenuButtonLabelName = "Label";
inline constexpr std::string_view MenuBadgeName = "Badge";
inline constexpr std::string_view MenuBadgeTextName = "Count";
inline constexpr std::string_view RecordPictureName = "Picture";
inline constexpr std::string_view RecordFieldName = "Field";
inline constexpr std::string_view RecordListName = "List";
inline constexpr std::string_view RecordNoteName = "Note";

// Log texts.
inline constexpr std::string_view MenuCommandRefusedLog = "Menu command refused: value ";
inline constexpr std::string_view MenuCommandLabel = ", command ";
inline constexpr std::string_view MenuClickLog = "Menu click: value ";
inline constexpr std::string_view MenuCellSentLog = "Menu cell sent: value ";
inline constexpr std::string_view MenuTextSentLog = "Menu text sent: value ";
inline constexpr std::string_view MenuNumberSentLog = "Menu number sent: value ";
inline constexpr std::string_view MenuAnswerLabel = ", answer ";
inline constexpr std::string_view MenuItemListLog = "Menu item list asked for: value ";
inline constexpr std::string_view MenuItemListRefusedLog = "Menu item list refused: value ";
inline constexpr std::string_view MenuReplyUnreadableLog = "The menu reply could not be read; the menu stays as it was: ";
inline constexpr std::string_view RecordReplyUnreadableLog = "The record reply could not be read: ";
inline constexpr std::string_view RecordPictureRefusedLog
    = "A record picture is not fetched: only http and https addresses are: ";

} // namespace TextConstants
