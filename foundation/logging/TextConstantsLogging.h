#pragma once

#include <string_view>

// Texts of the in-memory log, the file log and the guarded events.
namespace TextConstants {

// DebugLogBuffer: "<tag><separator><text>".
inline constexpr std::string_view LogTagSeparator = ": ";

// FileLog: one line is the time stamp, then the message. The time stamp is local time.
inline constexpr std::string_view FileLogLineFormat = "{0} {1}";
inline constexpr std::string_view FileLogTimeStampFormat = "%Y-%m-%d %H:%M:%S";
inline constexpr std::string_view FileLogEchoPrefix = "[file log] ";
inline constexpr std::string_view FileLogWriteFailed = "The log file could not be written: ";
inline constexpr std::string_view FileLogFileName = "client.log";
inline constexpr std::string_view FileLogPathNotice = "The log file is ";

// Stands in for a text that is missing.
inline constexpr std::string_view FileLogMissingText = "-";

inline constexpr std::string_view FileLogEntryLabelA = "first=";
inline constexpr std::string_view FileLogEntryLabelB = " second=";

inline constexpr std::string_view FileLogNumbersFormat = "{0}: {1} {2}";
inline constexpr std::string_view FileLogNumbersSubjectDefault = "numbers";
inline constexpr std::string_view FileLogNumberFormat = "{0}: {1}";
inline constexpr std::string_view FileLogNumberSubjectDefault = "number";
inline constexpr std::string_view FileLogValuesFormat = "{0} {1} {2} {3} {4}";
inline constexpr std::string_view FileLogValuesDefaultA = "a?";
inline constexpr std::string_view FileLogValuesDefaultB = "b?";
inline constexpr std::string_view FileLogValuesDefaultC = "c?";
inline constexpr std::string_view FileLogValuesDefaultD = "d?";

inline constexpr std::string_view FileLogRecordLabelA = "code=";
inline constexpr std::string_view FileLogRecordLabelB = " subject=";
inline constexpr std::string_view FileLogRecordLabelC = " text=";
inline constexpr std::string_view FileLogRecordLabelD = " detail=";
inline constexpr std::string_view FileLogRecordSubjectDefault = "(no subject)";
inline constexpr std::string_view FileLogRecordTextDefault = "(no text)";

// GuardedEvent: "<prefix><event name>: <what the listener threw>".
inline constexpr std::string_view ListenerThrewLog = "A listener of ";
inline constexpr std::string_view ListenerThrewUnknown = "an exception that is not a std::exception";

} // namespace TextConstants
