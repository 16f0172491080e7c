/*
 * Names the parts of a scenario file and holds the texts that demo_server prints, as compile-time
 * views of string literals. The views own nothing and stay valid for the whole run, and inline
 * gives all including sources one shared definition. Texts that end in a space or a colon are
 * openings to which a detail such as a file name is appended; the others are complete as they
 * stand.
 */
#pragma once

#include <string_view>

// Texts of the demo servers: the scenario file and the demo_server program.
namespace TextConstants {

// Members and steps of the scenario file.
inline constexpr std::string_view ScenarioKeyTextMember = "keyText";
// The error texts below spell the member names out again instead of building them from these
// constants. Renaming serverKey, for example, also means editing ScenarioKeysMissing and
// ScenarioKeyDisagrees.
inline constexpr std::string_view ScenarioServerKeyMember = "serverKey";
inline constexpr std::string_view ScenarioRepliesMember = "replies";
inline constexpr std::string_view ScenarioPushAfterMember = "pushAfter";
inline constexpr std::string_view ScenarioPushesMember = "pushes";
// A value, not a member name: it stands in a step list as a bare string where the other steps are
// message objects. ScenarioBadStep quotes it literally.
inline constexpr std::string_view ScenarioSwitchKeyStep = "switchToServerKey";
inline constexpr std::string_view ScenarioTurnsMember = "turns";
inline constexpr std::string_view ScenarioFilesMember = "files";
// Stands in a reply for the content server's address, which is known only once it runs.
inline constexpr std::string_view ScenarioContentToken = "{content}/";

// What is wrong with a scenario.
inline constexpr std::string_view ScenarioUnreadable = "cannot read the scenario ";
inline constexpr std::string_view ScenarioNotObject = "the scenario is not a JSON object";
inline constexpr std::string_view ScenarioKeysMissing = "the scenario needs a non-empty keyText and serverKey";
inline constexpr std::string_view ScenarioRepliesNotObject = "replies must be an object of step lists by message type";
inline constexpr std::string_view ScenarioStepsNotList = "the steps must be a list";
// The trailing colon and space leave room for the offending step.
inline constexpr std::string_view ScenarioBadStep = "a step must be a message object with a type, or \"switchToServerKey\": ";
inline constexpr std::string_view ScenarioKeyDisagrees = "the login reply names a key other than serverKey";
inline constexpr std::string_view ScenarioPushAfterMissing = "pushes need pushAfter: the message type they follow";
inline constexpr std::string_view ScenarioTurnsNotList = "turns must be a list of step lists";
inline constexpr std::string_view ScenarioFilesNotObject = "files must be an object of file names by server path";
inline constexpr std::string_view ScenarioFileUnreadable = "cannot read the served file ";

// The demo_server program.
inline constexpr std::string_view DemoUsage
    = "usage: demo_server --scenario FILE --content DIR --config-out FILE [--seconds N]";
// Goes in front of a message, which is why the texts below start in lower case: "demo_server:
// stopped".
inline constexpr std::string_view DemoPrefix = "demo_server: ";
inline constexpr std::string_view DemoGameServerLine = "game server ";
inline constexpr std::string_view DemoContentServerLine = "content server ";
inline constexpr std::string_view DemoConfigWritten = "configuration record written to ";
inline constexpr std::string_view DemoReceived = "received ";
inline constexpr std::string_view DemoStopped = "stopped";
inline constexpr std::string_view DemoNoManifest = "the content folder holds no packed manifest: ";
inline constexpr std::string_view DemoConfigUnwritable = "cannot write the configuration record ";
inline constexpr std::string_view DemoContentManifestName = "manifest";
inline constexpr std::string_view DemoContentRoot = "/";
// The connection flow's five addresses in the demo record, served by the content server.
inline constexpr std::string_view DemoAddress1Path = "/help/update-stable";
// Like the other address paths, it starts at the server's root and carries no host or port.
inline constexpr std::string_view DemoAddress2Path = "/help/update-beta";
inline constexpr std::string_view DemoAddress3Path = "/help/update-legacy";
inline constexpr std::string_view DemoAddress4Path = "/help/update-mirror";
inline constexpr std::string_view DemoAddress5Path = "/help/download";

} // namespace TextConstants
