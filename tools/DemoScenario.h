#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {
class FakeGameServer;
class HttpTestServer;
} // namespace support

namespace tools {

// What the demo game server answers, read from a JSON file:
//
//   {
//     "keyText": "...",               the default scrambling key (the client's record carries it)
//     "serverKey": "...",             the key the login reply hands over
//     "replies": {                    per incoming message type, the steps in order:
//       "login": [ {...}, "switchToServerKey" ],   a message object is sent as a reply; the
//       "configAck": [ {...} ]                     text "switchToServerKey" switches the key
//     },
//     "pushAfter": "configAck",       after that type's replies the server pushes...
//     "pushes": [ {...}, ... ],       ...these messages, in order
//     "files": {                      served by the content server beside the bundles: its
//       "/pictures/a.png": "a.png"    path, and the file's path relative to the scenario
//     }
//   }
//
// A login reply (type TextConstants::LoginType) that names a key must name serverKey.
struct DemoScenario {
    struct Step {
        // Empty for a key switch.
        std::string reply;
        bool switchKey = false;
    };
    struct Replies {
        std::string type;
        std::vector<Step> steps;
    };

    std::string keyText;
    std::string serverKey;
    std::vector<Replies> replies;
    std::string pushAfter;
    std::vector<std::string> pushes;
    // The content server's extra files: their paths and their bytes.
    std::vector<std::pair<std::string, std::string>> files;

    // Null with what is wrong in `error`. The files are read from below `folder`.
    static std::optional<DemoScenario> Parse(
        std::string_view text, std::string& error, const std::filesystem::path& folder = {});
    static std::optional<DemoScenario> Load(const std::filesystem::path& path, std::string& error);

    // Scripts the server; its key must be keyText (made with Options{.keyText = keyText}).
    void Apply(support::FakeGameServer& server) const;
    // Serves the files.
    void Apply(support::HttpTestServer& content) const;
};

} // namespace tools
