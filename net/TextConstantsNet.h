#pragma once

#include <string_view>

// Texts of the server connection and protocol: message type names, JSON member names, the
// request tag and the display texts of server messages. The fake game server of the tests uses
// the same constants.
namespace TextConstants {

// Status texts.
inline constexpr std::string_view StatusOk = "ok";
inline constexpr std::string_view StatusDeclined = "declined";

// Members of every server message, in the order of the message model.
inline constexpr std::string_view MemberType = "type";
inline constexpr std::string_view MemberStatus = "status";
inline constexpr std::string_view MemberKind = "kind";
inline constexpr std::string_view MemberTargetId = "targetId";
inline constexpr std::string_view MemberAux1 = "aux1";
inline constexpr std::string_view MemberAux2 = "aux2";
inline constexpr std::string_view MemberAux3 = "aux3";
inline constexpr std::string_view MemberAux4 = "aux4";
inline constexpr std::string_view MemberCode = "code";
inline constexpr std::string_view MemberText = "text";
inline constexpr std::string_view MemberExtra1 = "extra1";
inline constexpr std::string_view MemberExtra2 = "extra2";
inline constexpr std::string_view MemberExtra3 = "extra3";
inline constexpr std::string_view MemberLines = "lines";

// The list reply: wrapped, the message carries the payload member; bare, the payload alone.
// The payload's first (and only read) member holds the value.
inline constexpr std::string_view ListPayloadMember = "list";
inline constexpr std::string_view ListValueMember = "items";

// The tables of the row replies.
inline constexpr std::string_view WorldRowsMember = "worlds";
inline constexpr std::string_view ChatRowsMember = "chat";
inline constexpr std::string_view PointRowsMember = "points";

// The member that holds the text of a value sent as an object.
inline constexpr std::string_view ValueMemberName = "value";

// Request members.
inline constexpr std::string_view MemberTag = "tag";
inline constexpr std::string_view MemberValue = "value";
inline constexpr std::string_view MemberChoice = "choice";
inline constexpr std::string_view MemberClient = "client";
inline constexpr std::string_view MemberUserName = "user";
inline constexpr std::string_view MemberPassword = "password";
inline constexpr std::string_view MemberLoginCode = "pin";
inline constexpr std::string_view MemberVariant = "variant";
inline constexpr std::string_view MemberVersion = "version";
inline constexpr std::string_view MemberNewerClient = "newer";
inline constexpr std::string_view MemberRetry = "retry";
inline constexpr std::string_view MemberItem = "item";
inline constexpr std::string_view MemberPosition = "position";
inline constexpr std::string_view MemberHeading = "heading";
inline constexpr std::string_view MemberState = "state";
inline constexpr std::string_view MemberBattleId = "battle";
inline constexpr std::string_view MemberCellX = "x";
inline constexpr std::string_view MemberCellY = "y";
inline constexpr std::string_view MemberTarget = "target";
inline constexpr std::string_view MemberArgument = "arg";
inline constexpr std::string_view MemberCommand = "command";
inline constexpr std::string_view MemberMenuId = "menu";
inline constexpr std::string_view MemberAnswer = "answer";
inline constexpr std::string_view MemberSelection = "selection";
inline constexpr std::string_view MemberPage = "page";
inline constexpr std::string_view MemberRegion = "region";
inline constexpr std::string_view MemberField = "field";
inline constexpr std::string_view MemberEffectId = "effect";
inline constexpr std::string_view MemberPayload = "payload";
inline constexpr std::string_view MemberSubCommand = "name";
inline constexpr std::string_view MemberCellIndex = "cell";
inline constexpr std::string_view MemberFlag = "flag";
inline constexpr std::string_view MemberTargetPosition = "targetPosition";
inline constexpr std::string_view MemberOwnPosition = "ownPosition";
inline constexpr std::string_view MemberNumberA = "a";
inline constexpr std::string_view MemberNumberB = "b";

// Fixed request texts.
inline constexpr std::string_view RequestTag = "c1";
inline constexpr std::string_view LoginTag = "desktop";
inline constexpr std::string_view LoginNewerClientFlag = "1";
inline constexpr std::string_view MenuTimeValue = "time";

// Message type names.
inline constexpr std::string_view MessageType = "envelope";
inline constexpr std::string_view MessageTypeMenu = "worldMenu";
// Asks for the lighting state, and its reply.
inline constexpr std::string_view MessageTypeMenu1 = "lighting";
// The reply list row the player clicked, by the text of its first element.
inline constexpr std::string_view MessageTypeMenu2 = "mapPanelValue";
// The reply list's final row: asks for the map panel.
inline constexpr std::string_view MessageTypeMenu3 = "mapPanel";
inline constexpr std::string_view WorldChoiceType = "worldChoice";
inline constexpr std::string_view LoginType = "login";
inline constexpr std::string_view MessageTypeUnit = "unit";
inline constexpr std::string_view MessageTypeInventory = "inventory";
inline constexpr std::string_view InventoryItemType = "inventoryItem";
inline constexpr std::string_view MessageTypeItems = "items";
// The envelope payload that asks the server to place the player's avatar.
inline constexpr std::string_view MessageTypeWorld1 = "avatarSpawn";
// The avatar's position, heading and state, sent by the world controller.
inline constexpr std::string_view MessageTypeWorld2 = "position";
// The world controller's heartbeat; an ok reply notes when it came.
inline constexpr std::string_view MessageTypeWorld3 = "keepAlive";
// The connection flow's acknowledgement after a good login; its reply enters the world.
inline constexpr std::string_view MessageTypeWorld4 = "configAck";
// The envelope payload of a unit command (one integer value).
inline constexpr std::string_view MessageTypeWorld5 = "unitCommand";
// The envelope payload of a command on a map cell (its index).
inline constexpr std::string_view MessageTypeWorld6 = "cellCommand";
// The envelope payload sent after the avatar spawns (one integer value).
inline constexpr std::string_view MessageTypeWorld7 = "spawn";
// The envelope payload that switches a world flag.
inline constexpr std::string_view MessageTypeWorld8 = "toggle";
inline constexpr std::string_view MessageTypeBattleState = "battleState";
inline constexpr std::string_view MessageTypeLeave = "battleLeave";
inline constexpr std::string_view MessageTypeCellAction = "cellAction";
inline constexpr std::string_view MessageTypeTurn = "turn";
inline constexpr std::string_view WorldCommandType = "worldCommand";
inline constexpr std::string_view MessageTypeReply = "unitReply";
inline constexpr std::string_view MapType = "map";
inline constexpr std::string_view MessageTypeChat = "chatHistory";
inline constexpr std::string_view SimpleWorldType = "worldSimple";
inline constexpr std::string_view MessageTypeCommand = "gridCommand";
inline constexpr std::string_view ItemListType = "itemList";
inline constexpr std::string_view RegionType = "region";
inline constexpr std::string_view MenuCommandText = "menuCommand";
inline constexpr std::string_view EffectType = "effect";
inline constexpr std::string_view EffectPositionType = "effectPosition";
// Moves the avatar's unit; also the command name of its reply.
inline constexpr std::string_view MessageTypeUnit1 = "unitMove";
// The envelope payload of a unit's target and own position, relayed to the world objects.
inline constexpr std::string_view MessageTypeUnit2 = "unitTarget";
inline constexpr std::string_view WorldIdleType = "idle";

// The slots of a turn: prefix, side (0 or 1) and pick (0 or 1) make the key.
inline constexpr std::string_view TurnSlotKeyFormat = "{0}{1}{2}";
inline constexpr std::string_view TurnSlotPrefixA = "a";
inline constexpr std::string_view TurnSlotPrefixB = "m";
inline constexpr std::string_view TurnSlotKey1 = "a00";
inline constexpr std::string_view TurnSlotKey2 = "a01";
inline constexpr std::string_view TurnSlotKey3 = "a10";
inline constexpr std::string_view TurnSlotKey4 = "a11";
inline constexpr std::string_view TurnSlotKey5 = "m00";
inline constexpr std::string_view TurnSlotKey6 = "m01";
inline constexpr std::string_view TurnSlotKey7 = "m10";
inline constexpr std::string_view TurnSlotKey8 = "m11";

// Display texts of server messages. The markup of a text is every tag from MarkupOpen to the next
// MarkupClose with no other MarkupOpen between.
inline constexpr std::string_view MarkupOpen = "<";
inline constexpr std::string_view MarkupClose = ">";
inline constexpr std::string_view CleanFrom1 = "\n";
inline constexpr std::string_view CleanFrom2 = "\r";
inline constexpr std::string_view CleanTo2 = "";
inline constexpr std::string_view ListSeparator = "; ";
// Replacing it by ListSeparator shortens the text, so the clean-up loop ends.
inline constexpr std::string_view CleanRepeat = "; ; ";
inline constexpr std::string_view TextSuffix = "\u2026";
inline constexpr std::string_view TextSeparator = " ";
inline constexpr std::string_view BodySeparator = "\n";
inline constexpr std::string_view GenericCode1 = "error";
inline constexpr std::string_view GenericCode2 = "failed";
inline constexpr std::string_view GenericCode3 = "notice";
inline constexpr std::string_view ChatText = "-";
inline constexpr std::string_view FallbackTitle = "Notice";
inline constexpr std::string_view MessagePrefixA = " (";
inline constexpr std::string_view MessagePrefixB = ")";
inline constexpr std::string_view DescribeHeader = "Server message";
inline constexpr std::string_view DescribeTypeLabel = " type=";
inline constexpr std::string_view DescribeKindLabel = " kind=";
inline constexpr std::string_view DescribeStatusLabel = " status=";
inline constexpr std::string_view DescribeCodeLabel = " code=";
inline constexpr std::string_view DescribeTextLabel = "text: ";
inline constexpr std::string_view LogSeparator = "-";

// Errors of the row tables, followed by RowIndexLabel and the row's index.
inline constexpr std::string_view RowTooShort = "row has too few values";
inline constexpr std::string_view RowNullValue = "row value is null";
inline constexpr std::string_view RowNotNumber = "row value is not a number";
inline constexpr std::string_view RowNotArray = "row is not an array";
inline constexpr std::string_view RowIndexLabel = " at row ";
inline constexpr std::string_view TableNotArray = "table is not an array";
inline constexpr std::string_view ListReplyEmpty = "list reply is null";

} // namespace TextConstants
