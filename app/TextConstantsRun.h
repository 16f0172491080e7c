#pragma once

#include <string_view>

// Texts of a headless run: the input script, the run report and the executable's final lines.
namespace TextConstants {

// Input script steps: the first word of a line.
inline constexpr std::string_view ScriptWait = "wait";
inline constexpr std::string_view ScriptClick = "click";
inline constexpr std::string_view ScriptDrag = "drag";
inline constexpr std::string_view ScriptClickAt = "clickat";
inline constexpr std::string_view ScriptType = "type";
inline constexpr std::string_view ScriptKey = "key";
inline constexpr std::string_view ScriptSleep = "sleep";
inline constexpr std::string_view ScriptScreen = "screen";
inline constexpr std::string_view ScriptTimeout = "timeout";
inline constexpr std::string_view ScriptQuit = "quit";
inline constexpr char ScriptComment = '#';
inline constexpr char ScriptPathSeparator = '/';
inline constexpr char ScriptQuote = '"';
// An instantiated prefab's root is named like its prefab with this appended.
inline constexpr std::string_view CloneSuffix = " (Clone)";

// Input script errors: "<file>:<line>: " comes first.
inline constexpr std::string_view ScriptUnreadable = "Cannot read the input script ";
inline constexpr std::string_view ScriptUnknownStep = "unknown step ";
inline constexpr std::string_view ScriptNeedsArgument = "this step needs an argument: ";
inline constexpr std::string_view ScriptBadSeconds = "not a number of seconds: ";
inline constexpr std::string_view ScriptBadPath = "not a path of names and quoted labels: ";
inline constexpr std::string_view ScriptUnknownKey = "unknown key name: ";
inline constexpr std::string_view ScriptUnclosedQuote = "a quote is not closed";
inline constexpr std::string_view ScriptTooManyArguments = "too many arguments";
// "script step <n> timed out: waiting for <path>"
inline constexpr std::string_view ScriptStepLabel = "script step ";
inline constexpr std::string_view ScriptTimedOut = " timed out: waiting for ";
inline constexpr std::string_view ScriptNotClickable = " has nothing on the screen to click: ";
inline constexpr std::string_view ScriptBadCoordinate = "not a world coordinate: ";
inline constexpr std::string_view ScriptStepLog = "Script step ";

// Run report lines, each after the prefix.
inline constexpr std::string_view ReportPrefix = "[run] ";
inline constexpr std::string_view ReportScreen = "screen: ";
inline constexpr std::string_view ReportNoScreen = "(none)";
inline constexpr std::string_view ReportSent = "sent: ";
inline constexpr std::string_view ReportReceived = "received: ";
inline constexpr std::string_view ReportUnreadable = "(not JSON)";
inline constexpr std::string_view ReportStatusLabel = " status=";
inline constexpr std::string_view ReportKindLabel = " kind=";
inline constexpr std::string_view ReportConnected = "connected";
inline constexpr std::string_view ReportConnectionError = "connection error: ";
inline constexpr std::string_view ReportContent = "content: ";
inline constexpr std::string_view ReportContentLoaded = "content: all loaded";
inline constexpr std::string_view ReportNotice = "notice: ";
// The duel's battle log after each state, its lines joined by ReportLogSeparator.
inline constexpr std::string_view ReportDuelLog = "duel log: ";
inline constexpr std::string_view ReportLogSeparator = " | ";
// The three-dimensional board: "board: rival at (2, 0)", "board: demo walks to (1, 0)".
inline constexpr std::string_view ReportBoard = "board: ";
inline constexpr std::string_view ReportBoardAt = " at ";
inline constexpr std::string_view ReportBoardWalks = " walks to ";
inline constexpr std::string_view ReportBoardReached = " reached ";
inline constexpr std::string_view ReportBoardDefeated = " defeated";
inline constexpr std::string_view ReportBoardGone = " gone";
inline constexpr std::string_view ReportBoardSelected = "selected ";
inline constexpr std::string_view ReportBoardMarker = "marker on ";
inline constexpr std::string_view ReportBoardStopped = "board: stopped";
inline constexpr std::string_view ReportDialog = "dialog: ";
inline constexpr std::string_view ReportDialogButtonsOpen = " [";
inline constexpr std::string_view ReportDialogButtonSeparator = " | ";
inline constexpr std::string_view ReportDialogButtonsClose = "]";
inline constexpr std::string_view ReportFillBar = "fill bar: ";
inline constexpr std::string_view ReportChat = "chat: ";
inline constexpr std::string_view ReportConversation = "conversation: ";
inline constexpr std::string_view ReportChatPanel = "chat panel: ";
inline constexpr std::string_view ReportFillBarComplete = "fill bar: complete";
// The server menu's button captions, and the record's first text with its pictures' count.
inline constexpr std::string_view ReportMenu = "menu: ";
inline constexpr std::string_view ReportRecord = "record: ";
inline constexpr std::string_view ReportPicturesLabel = " pictures=";
// Where the avatar and the others' views came to stand ("avatar: 1.0 0.0 -2470.0 area 0"), and
// the world action popup's caption as it opens.
inline constexpr std::string_view ReportAvatar = "avatar: ";
inline constexpr std::string_view ReportView = "view ";
inline constexpr std::string_view ReportViewSeparator = ": ";
inline constexpr std::string_view ReportAreaLabel = " area ";
inline constexpr std::string_view ReportWorldAction = "world action: ";
inline constexpr std::string_view ReportScriptStep = "script: ";
inline constexpr std::string_view ReportLastError = "last error: ";
inline constexpr std::string_view ReportLastDialog = "last dialog: ";
inline constexpr std::string_view ReportNoError = "no error was logged and no dialog appeared";

// The executable's own lines.
inline constexpr std::string_view ConfigMissingFile = "The configuration record does not exist: ";
inline constexpr std::string_view ConfigMalformed = "The configuration record is not a valid record: ";
inline constexpr std::string_view ConfigNoServer = "The configuration record names no serverAddress: ";
inline constexpr std::string_view ConfigWhatSeparator = ": ";
inline constexpr std::string_view ShippedConfigNoServer
    = "The configuration record shipped with the build is missing or names no serverAddress (give one with --config); resources folder: ";
inline constexpr std::string_view ShippedConfigFolder = "Resources";
inline constexpr std::string_view ScriptFinished = "The input script finished.";
inline constexpr std::string_view PrefsSaveFailed = "The preferences could not be saved at quit.";

} // namespace TextConstants
