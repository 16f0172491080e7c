#pragma once

#include "net/TextConstantsNet.h"

#include <string_view>

// Texts of the battle request gate, the message dispatcher and its error notices, the connection
// flow and the two traffic loggers. The fake game server of the tests uses the same constants.
namespace TextConstants {

// Kinds of battle messages. A message of one of the four state kinds is a battle state.
inline constexpr std::string_view MoveListKind = "battleMoves";
inline constexpr std::string_view StateKindA = "battleStart";
inline constexpr std::string_view StateKindB = "battleUpdate";
inline constexpr std::string_view StatusText = "battleStatus";
inline constexpr std::string_view StateKindC = "battleEnd";
// Searched for (ignoring case) in the kind of exits and in the type of the leave reply.
inline constexpr std::string_view ExitMarker = "leave";
inline constexpr std::string_view MessageMarker = "duel";

// The members of the battle records.
inline constexpr std::string_view MemberPairs = "pairs";
inline constexpr std::string_view MemberMoves = "moves";
inline constexpr std::string_view MemberPhase = "phase";
inline constexpr std::string_view MemberRound = "round";
inline constexpr std::string_view MemberSecondsLeft = "seconds";
inline constexpr std::string_view MemberUnits = "units";
inline constexpr std::string_view MemberReserve = "reserve";
inline constexpr std::string_view MemberCells = "cells";
inline constexpr std::string_view MemberName = "name";
inline constexpr std::string_view MemberId = "id";
inline constexpr std::string_view MemberSide = "side";
inline constexpr std::string_view MemberTeam = "team";
inline constexpr std::string_view MemberUnitState = "state";
inline constexpr std::string_view MemberUnitType = "unitType";
inline constexpr std::string_view MemberRelated1 = "ref1";
inline constexpr std::string_view MemberRelated2 = "ref2";
inline constexpr std::string_view MemberRelated3 = "ref3";
inline constexpr std::string_view MemberHitPoints = "hp";
inline constexpr std::string_view MemberHitPointsMax = "hpMax";
inline constexpr std::string_view MemberFrom = "from";
inline constexpr std::string_view MemberTo = "to";
// The rest of a battle state, as the board and the battle screen read it.
inline constexpr std::string_view MemberLog = "log";
inline constexpr std::string_view MemberObjects = "objects";
inline constexpr std::string_view MemberObjectKind = "code";
inline constexpr std::string_view MemberMarksA = "marks";
inline constexpr std::string_view MemberMarksB = "marksB";
inline constexpr std::string_view MemberColumns = "columns";
inline constexpr std::string_view MemberRows = "rows";
inline constexpr std::string_view MemberBar2 = "mp";
inline constexpr std::string_view MemberBar2Max = "mpMax";
inline constexpr std::string_view MemberEffects = "effects";
inline constexpr std::string_view MemberUnitFlags = "flags";
inline constexpr std::string_view MemberPortrait = "portrait";
inline constexpr std::string_view MemberImageB = "imageB";
inline constexpr std::string_view MemberImageC = "imageC";
inline constexpr std::string_view MemberStat1 = "level";
inline constexpr std::string_view MemberStat2 = "wins";
inline constexpr std::string_view MemberStat3 = "losses";
inline constexpr std::string_view MemberRating = "rating";
inline constexpr std::string_view MemberCanAct = "canAct";
inline constexpr std::string_view BoardStateUnreadableLog = "A battle state could not be read: ";

// Operation names of the gate's busy flag (the requests use their type names).
inline constexpr std::string_view OpAnswerCellCommand = "cellCommand";
inline constexpr std::string_view OpAnswerCellCommandDirect = "cellCommandDirect";

// Log texts of the gate.
inline constexpr std::string_view GateBusyLog = "Battle gate busy; refused: ";
inline constexpr std::string_view GateBeginLog = "Battle gate begins ";
inline constexpr std::string_view GateIdLabel = " battle=";
inline constexpr std::string_view GateEndLog = "Battle gate ends: ";
inline constexpr std::string_view GateEndDefaultReason = "done";
inline constexpr std::string_view LeaveLog = "Leaving battle ";
inline constexpr std::string_view LeaveNoIdLog = "Leaving a battle without a battle id: ";
inline constexpr std::string_view ExitOkLog = "Battle exit: ";
inline constexpr std::string_view KindLabel = " kind=";
inline constexpr std::string_view StatusLog = "Battle status ";
inline constexpr std::string_view GateStateUnreadableLog = "A battle state could not be read: ";

// End reasons.
inline constexpr std::string_view ReplyFailedSuffix = " failed";
inline constexpr std::string_view ExitFailedReason = "exit failed";
inline constexpr std::string_view CommandFailedReason = "command failed";

// Error texts of the gate.
inline constexpr std::string_view NoticeText = "Select a target first.";
inline constexpr std::string_view DefaultErrorTitle = "The battle action failed.";

// Names of the gate's events, for the log line of a listener that throws.
inline constexpr std::string_view GateStateReceivedName = "BattleRequestGate.StateReceived";
inline constexpr std::string_view GateSessionEndedName = "BattleRequestGate.SessionEnded";
inline constexpr std::string_view GateReplyReceivedName = "BattleRequestGate.ReplyReceived";
inline constexpr std::string_view GateBusyChangedName = "BattleRequestGate.BusyChanged";
inline constexpr std::string_view GateTurnSubmittedName = "BattleRequestGate.TurnSubmitted";
inline constexpr std::string_view GatePairReceivedName = "BattleRequestGate.PairReceived";
inline constexpr std::string_view GateMoveReceivedName = "BattleRequestGate.MoveReceived";
inline constexpr std::string_view GateErrorReceivedName = "BattleRequestGate.ErrorReceived";
inline constexpr std::string_view GateUnitSelectedName = "BattleRequestGate.UnitSelected";
inline constexpr std::string_view MenuCellCommandName = "ButtonGridMenu.CellCommandRequested";
inline constexpr std::string_view MenuTextCommandName = "ButtonGridMenu.TextCommandRequested";

// Searched for (ignoring case) in the raw text of a failed reply: a text that carries one of
// these members belongs to a battle.
inline constexpr std::string_view BattleTextMarker1 = "\"battle\"";
inline constexpr std::string_view BattleTextMarker2 = "\"round\"";
inline constexpr std::string_view BattleTextMarker3 = "\"board\"";
inline constexpr std::string_view BattleTextMarker4 = "\"units\"";
inline constexpr std::string_view BattleTextMarker5 = "\"moves\"";

// Error codes of failed replies that the error notices show, and the prefixes of the detail ones.
inline constexpr std::string_view ErrorCodeNotice = "notice";
inline constexpr std::string_view ErrorCodeDetailA = "item_detail";
inline constexpr std::string_view ErrorPrefixA = "Item: ";
inline constexpr std::string_view ErrorCodeDetailB = "trade_detail";
inline constexpr std::string_view ErrorPrefixB = "Trade: ";
// The last text member of the menus' detail reply.
inline constexpr std::string_view MemberNote = "note";
// The one button of an error dialog.
inline constexpr std::string_view ErrorDialogCloseLabel = "Close";
inline constexpr std::string_view DispatcherUnreadableLog = "A received text is not a server message: ";
inline constexpr std::string_view DetailReplyUnreadableLog = "A detail reply could not be read: ";

// Codes of failed login replies (the update-required and account codes are HttpFieldNameA and
// HttpFieldNameB of the substitution table).
inline constexpr std::string_view QueueCodeA = "queue";
inline constexpr std::string_view QueueCodeB = "server_busy";
inline constexpr std::string_view DetailDialogCode = "kicked";

// The connection flow's dialogs.
inline constexpr std::string_view ButtonLabelBack = "Back";
inline constexpr std::string_view ButtonLabelRetry = "Retry";
inline constexpr std::string_view LinkButtonPrefix = "Open ";
inline constexpr std::string_view ButtonLabelQuit = "Quit";
inline constexpr std::string_view ButtonLabelUpdate = "Update";
inline constexpr std::string_view UpdateContinueLabel = "Later";
inline constexpr std::string_view ButtonLabelOk = "OK";
inline constexpr std::string_view UpdateAvailableText = "A newer version of the client is available.";
// {0} the label, {1} whole minutes, {2} seconds.
inline constexpr std::string_view WaitFormat = "{0} {1} min {2} s";
inline constexpr std::string_view WaitLabelQueue = "Waiting in the queue:";
inline constexpr std::string_view WaitLabelRetry = "Trying again:";
inline constexpr std::string_view WaitLabelConnecting = "Connecting to the server:";
inline constexpr std::string_view ProfileVariantValue = "b";

// Members of the login reply beyond the server message.
inline constexpr std::string_view MemberProfileKey = "profileKey";
inline constexpr std::string_view MemberActiveBattle = "activeBattle";
inline constexpr std::string_view MemberStartPoint = "start";
inline constexpr std::string_view MemberProfileNumbers = "numbers";
inline constexpr std::string_view MemberServerKey = "key";
inline constexpr std::string_view MemberProfile = "profile";
inline constexpr std::string_view MemberExtraPlacement = "placement";
inline constexpr std::string_view MemberValueA = "valueA";
inline constexpr std::string_view MemberValueB = "valueB";
inline constexpr std::string_view MemberIndex = "index";
inline constexpr std::string_view MemberZ = "z";

// Log texts of the connection flow.
inline constexpr std::string_view LoginReplyUnreadableLog = "The login reply could not be read: ";
inline constexpr std::string_view LoginReplyUnreadableText = "The server's login reply could not be read: ";
inline constexpr std::string_view LoginProfileMissingLog = "The login reply has no usable profile; it is not applied.";
inline constexpr std::string_view LoginStartPointMissingLog = "The login reply has no usable start point; it is not applied.";

// The traffic logger: keywords in test order (with BattleTextMarker2 and BattleTextMarker1 as the
// fourth and fifth).
inline constexpr std::string_view TrafficKeyword1 = "battle";
inline constexpr std::string_view TrafficKeyword2 = "turn";
inline constexpr std::string_view TrafficKeyword3 = "cellAction";
inline constexpr std::string_view TrafficKeyword6 = "board";
inline constexpr std::string_view TrafficKeyword7 = "duel";
inline constexpr std::string_view TrafficKeyword8 = "moves";
inline constexpr std::string_view TrafficKeyword9 = "login";
// The kind of a board layout; the logger dumps as battle states what the gate takes for one.
inline constexpr std::string_view TrafficBoardKind = "boardLayout";
inline constexpr std::string_view TrafficSentPrefix = "[traffic] sent: ";
inline constexpr std::string_view TrafficMessagePrefix = "[traffic] received kind=";
// {0} the label, {1} on or off, {2} the local player, {3} the gate's busy flag.
inline constexpr std::string_view TrafficBusyFormat = "{0} busy {1} player={2} gate={3}";
inline constexpr std::string_view TrafficBusyLabel = "[battle]";
inline constexpr std::string_view TrafficBusyOn = "on";
inline constexpr std::string_view TrafficBusyOff = "off";
inline constexpr std::string_view TrafficBusyStateLabel = " busy=";
inline constexpr std::string_view TrafficStateUnreadable = "[battle] unreadable state kind=";
inline constexpr std::string_view TrafficBoardPrefix = "[battle] unreadable board: ";
inline constexpr std::string_view TrafficBoardLabel = " board player=";
inline constexpr std::string_view TrafficCellsLabel = " cells=[";
inline constexpr std::string_view TrafficUnitsLabel = " units=[";
inline constexpr std::string_view TrafficItemSeparator = " | ";
inline constexpr std::string_view TrafficPairSeparator = "->";
inline constexpr std::string_view TrafficOwnMarker = "* ";
inline constexpr std::string_view TrafficTrueText = "true";
inline constexpr std::string_view TrafficFalseText = "false";
// Labels of the state dump.
inline constexpr std::string_view TrafficKindLabel = " kind=";
inline constexpr std::string_view TrafficIdLabel = " id=";
inline constexpr std::string_view TrafficPhaseLabel = " phase=";
inline constexpr std::string_view TrafficRoundLabel = " round=";
inline constexpr std::string_view TrafficSecondsLabel = " seconds=";
inline constexpr std::string_view TrafficPlayerLabel = " player=";
inline constexpr std::string_view TrafficOwnIndexLabel = " own=";
inline constexpr std::string_view TrafficUnitCountLabel = " units=";
inline constexpr std::string_view TrafficReserveCountLabel = " reserve=";
inline constexpr std::string_view TrafficUnitsSection = "units";
inline constexpr std::string_view TrafficReserveSection = "reserve";
inline constexpr std::string_view TrafficNameLabel = "name=";
inline constexpr std::string_view TrafficEntryIdLabel = " id=";
inline constexpr std::string_view TrafficSideLabel = " side=";
inline constexpr std::string_view TrafficTeamLabel = " team=";
inline constexpr std::string_view TrafficUnitStateLabel = " state=";
inline constexpr std::string_view TrafficUnitTypeLabel = " type=";
inline constexpr std::string_view TrafficVariantLabel = " variant=";
inline constexpr std::string_view TrafficRelatedLabel = " refs=";
inline constexpr std::string_view TrafficCellLabel = " cell=";
inline constexpr std::string_view TrafficHitPointsLabel = " hp=";

// The filtered traffic logger: keywords in test order (with BattleTextMarker3 as the second).
inline constexpr std::string_view FilterKeyword1 = "turn";
inline constexpr std::string_view FilterKeyword3 = "cellAction";
inline constexpr std::string_view FilterKeyword4 = "battleLeave";
inline constexpr std::string_view FilterKeyword5 = "battleState";
inline constexpr std::string_view FilterKeyword6 = "login";
inline constexpr std::string_view FilterSentPrefix = "[filter] sent: ";
// {0} the type, {1} whether the reply is good.
inline constexpr std::string_view FilterHeadFormat = "type={0} ok={1}";
inline constexpr std::string_view FilterHeadUnreadable = "unreadable";
inline constexpr std::string_view FilterErrorPrefix = "[filter] failed ";
inline constexpr std::string_view FilterErrorMiddle = ": ";
inline constexpr std::string_view FilterMessagePrefix = "[filter] received ";
inline constexpr std::string_view FilterMessageMiddle = " ";

// A dialog's link that is not a web address.
inline constexpr std::string_view LinkNotOpenedLog = "Only http and https links are opened, not: ";

} // namespace TextConstants
