#pragma once

#include <string_view>

// Texts of the battle screen.
namespace TextConstants {

inline constexpr std::string_view MatchScreenName = "MatchScreen";
inline constexpr std::string_view MatchNoticeName = "Notice";
inline constexpr std::string_view MatchStatusName = "Busy";
inline constexpr std::string_view MatchCountdownName = "Countdown";
inline constexpr std::string_view MatchOpenChoiceName = "OpenChoice";
inline constexpr std::string_view MatchSendTurnName = "SendTurn";
inline constexpr std::string_view MatchScreenButtonBName = "ScreenB";
inline constexpr std::string_view MatchScreenButtonCName = "ScreenC";
inline constexpr std::string_view MatchOpenChoiceLabel = "Moves";
inline constexpr std::string_view MatchSendTurnLabel = "Send";
inline constexpr std::string_view MatchScreenButtonBLabel = "Board";
inline constexpr std::string_view MatchScreenButtonCLabel = "Items";
inline constexpr std::string_view MatchBusyLabel = "Waiting for the server...";
// Shown for MatchScreen::NoticeSeconds each time the duel screen opens.
inline constexpr std::string_view MatchOpenedNotice = "Choose your moves before the countdown ends.";
// Round number, then the time left.
inline constexpr std::string_view MatchCountdownFormat = "Round {0}  {1}";
inline constexpr std::string_view MatchTimeFormat = "{0}:{1}";

inline constexpr std::string_view BoardViewName = "BoardView";
inline constexpr std::string_view BoardViewContentName = "Content";

} // namespace TextConstants
