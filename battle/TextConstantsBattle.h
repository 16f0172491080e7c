#pragma once

#include <array>
#include <string_view>

// Texts of the battle screen.
namespace TextConstants {

inline constexpr std::string_view MatchScreenName = "MatchScreen";
inline constexpr std::string_view MatchNoticeName = "Notice";
inline constexpr std::string_view MatchStatusName = "Busy";
inline constexpr std::string_view MatchCountdownName = "Countdown";
inline constexpr std::string_view MatchOpenChoiceName = "OpenChoice";
inline constexpr std::string_view MatchSendTurnName = "SendTurn";
inline constexpr std::string_view MatchCloseChoiceName = "CloseChoice";
inline constexpr std::string_view MatchLeaveName = "Leave";
inline constexpr std::string_view MatchScreenButtonAName = "ScreenA";
inline constexpr std::string_view MatchScreenButtonBName = "ScreenB";
inline constexpr std::string_view MatchScreenButtonCName = "ScreenC";
inline constexpr std::string_view MatchScreenButtonDName = "ScreenD";
inline constexpr std::string_view MatchOpenChoiceLabel = "Moves";
inline constexpr std::string_view MatchSendTurnLabel = "Send";
inline constexpr std::string_view MatchCloseChoiceLabel = "Close";
inline constexpr std::string_view MatchLeaveLabel = "Leave";
inline constexpr std::string_view MatchScreenButtonALabel = "World";
inline constexpr std::string_view MatchScreenButtonBLabel = "Map";
inline constexpr std::string_view MatchScreenButtonCLabel = "Items";
inline constexpr std::string_view MatchScreenButtonDLabel = "Chat";
inline constexpr std::string_view MatchBusyLabel = "Waiting for the server...";
// Shown for MatchScreen::NoticeSeconds each time the duel screen opens.
inline constexpr std::string_view MatchOpenedNotice = "Choose your moves before the countdown ends.";
// Round number, then the time left.
inline constexpr std::string_view MatchCountdownFormat = "Round {0}  {1}";
// Whole minutes, then the seconds with two digits.
inline constexpr std::string_view MatchTimeFormat = "{0}:{1}";
inline constexpr std::string_view MatchEndBannerName = "EndBanner";
inline constexpr std::string_view MatchTurnHintName = "TurnHint";
inline constexpr std::string_view MatchTurnNoticeName = "TurnNotice";
inline constexpr std::string_view MatchChoiceAreaName = "ChoiceArea";
inline constexpr std::string_view MatchLogName = "Log";
inline constexpr std::string_view MatchLogTextName = "LogText";
inline constexpr std::string_view MatchLogTabName = "LogTab";
inline constexpr std::string_view MatchListTabName = "ListTab";
inline constexpr std::string_view MatchExpandName = "Expand";
inline constexpr std::string_view MatchLogTabLabel = "Log";
inline constexpr std::string_view MatchListTabLabel = "Chat";
inline constexpr std::string_view MatchExpandLabel = "^";
inline constexpr std::string_view MatchListHostName = "ListHost";
inline constexpr std::string_view MatchDetailName = "Detail";
inline constexpr std::string_view MatchDetailCloseName = "DetailClose";
inline constexpr std::string_view MatchDetailCloseLabel = "Close";
inline constexpr std::string_view MatchCardPrefix = "Card";
inline constexpr std::string_view MatchCardNameName = "Name";
inline constexpr std::string_view MatchCardBarPrefix = "Bar";
inline constexpr std::string_view MatchCardNumberPrefix = "Number";
inline constexpr std::string_view MatchCardEffectPrefix = "Effect";
inline constexpr std::string_view MatchCardPortraitName = "Portrait";
inline constexpr std::string_view MatchCardImageBName = "ImageB";
inline constexpr std::string_view MatchCardImageCName = "ImageC";
inline constexpr std::string_view MatchCardInfoName = "Info";
inline constexpr std::string_view MatchCardInfoLabel = "?";
inline constexpr std::string_view MatchCardSwitchAName = "ViewA";
inline constexpr std::string_view MatchCardSwitchBName = "ViewB";
inline constexpr std::string_view MatchCardSwitchALabel = "Stats";
inline constexpr std::string_view MatchCardSwitchBLabel = "Pictures";

// The turn hint while the player waits for the others, and the notice when the turn comes.
inline constexpr std::string_view WaitingText = "Waiting for the other side...";
inline constexpr std::string_view TurnReadyText = "Your turn!";
// The end banner: the local player took part in the battle, or watched it.
inline constexpr std::string_view EndTextOwnSide = "The duel is over.";
inline constexpr std::string_view EndTextOtherSide = "The duel you watched is over.";
// The child of the list panel's host that holds the list panel.
inline constexpr std::string_view ListPanelChildName = "ScrollListPanel";
inline constexpr std::string_view LeaveLogText = "The player leaves the duel.";
inline constexpr std::string_view MatchLayoutRoutineLog = "The duel's log layout could not be updated.";

// The combatant cards. An image address that holds MatchMarker is used as it stands; any other is
// taken as a path under the portrait base (TextPrefix) or the picture base (ImageBaseB).
inline constexpr std::string_view MatchMarker = "://";
inline constexpr std::string_view TextPrefix = "http://127.0.0.1:8080/portraits/";
inline constexpr std::string_view ImageBaseB = "http://127.0.0.1:8080/pictures/";
inline constexpr std::string_view CardNamePrefix = "<b>";
inline constexpr std::string_view CardNameSuffix = "</b>\n";
inline constexpr std::string_view CardLine1 = "Level: {0}\n";
inline constexpr std::string_view CardLine2 = "Wins: {0}\n";
inline constexpr std::string_view CardLine3 = "Losses: {0}\n";
inline constexpr std::string_view CardLine4 = "Health: {0}";
inline constexpr std::string_view CardLine5 = " / {0}\n";
inline constexpr std::string_view CardLine6 = "Energy: {0}";
inline constexpr std::string_view CardLine7 = " / {0}\n";
inline constexpr std::string_view CardLine8 = "Rating: {0}";
inline constexpr std::string_view ImageSchemeRefusedLog = "A card image is not fetched over http or https: ";

// The battle log: the speaker and the line, the end of every line of the text form, and the
// colour tags whose colour names become hex colours.
inline constexpr std::string_view LogLineSeparator = ": ";
inline constexpr std::string_view ListLabelText = "\n";
// A colour tag opens with ColorTagOpen, then the name (in double quotes or not), then ColorTagClose.
inline constexpr std::string_view ColorTagOpen = "<color=";
inline constexpr char ColorTagClose = '>';
// "<color=#RRGGBB>": the three channels as two hex digits each.
inline constexpr std::string_view ColorHexFormat = "<color=#{0}{1}{2}>";

// The choice selector.
inline constexpr std::string_view ChoiceSelectorName = "ChoiceSelector";
inline constexpr std::string_view ChoiceGroupPrefix = "Group";
inline constexpr std::string_view ChoiceMovePrefix = "Move";
inline constexpr std::array<std::string_view, 4> ChoiceGroupTitles {"Strike", "Feint", "Guard", "Step"};
inline constexpr std::string_view ChoiceGroupShortLog = "The choice selector has fewer than five toggles in group ";
inline constexpr std::string_view ChoiceToggleMissingLog = "The choice selector misses a toggle in group ";

// The flat board.
inline constexpr std::string_view BoardViewName = "BoardView";
inline constexpr std::string_view BoardViewScrollName = "Scroll";
inline constexpr std::string_view BoardViewContentName = "Content";
inline constexpr std::string_view BoardCellName = "Cell";
inline constexpr std::string_view BoardUnitFirstName = "UnitA";
inline constexpr std::string_view BoardUnitSecondName = "UnitB";
inline constexpr std::string_view BoardObjectName = "BoardObject";
inline constexpr std::string_view BoardActionName = "CellAction";
inline constexpr std::string_view BoardActionLabel = "Go";
inline constexpr std::string_view BoardMarkerName = "Marker";
inline constexpr std::string_view MissingCellFormat = "A unit stands on {0}, a cell the board does not have.";
inline constexpr std::string_view MissingObjectCellFormat = "A board object stands on {0}, a cell the board does not have.";
// {0} columns, {1} rows.
inline constexpr std::string_view BoardTooLargeFormat = "A board of {0} x {1} cells is too large to show.";
inline constexpr std::string_view BoardViewNotSetUpLog = "The flat board view misses a template or its content.";

} // namespace TextConstants
