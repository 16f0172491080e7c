#pragma once

#include <string_view>

// Texts of the foundation's shell helpers: reserved menu names, analytics, links.
namespace TextConstants {

// The three command keys of the server menus that stay reserved whatever the launch options say.
inline constexpr std::string_view MenuKeyA = "menu.close";
inline constexpr std::string_view MenuKeyB = "menu.back";
inline constexpr std::string_view MenuKeyC = "menu.home";

// The log line of an analytics custom event: the prefix, then the event name and its values.
inline constexpr std::string_view AnalyticsEventLog = "Analytics event ";
inline constexpr std::string_view AnalyticsValueSeparator = "=";

// A link that is not a web address, as the log names it.
inline constexpr std::string_view LinkRefusedLog = "Link not opened: only http and https addresses open: ";

} // namespace TextConstants
