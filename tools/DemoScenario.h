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
//       "configAck": [ {...} ],                    text "switchToServerKey" switches the key
//       "inventory": {"turns": [[...], [...]]}     the n-th message of the type gets the n-th
//     },                                           list, and the last list every one after it
//     "files": {"/icons/a.png": "icons/a.png"},    served by the content server, read from the
//                                                  scenario's folder
//     "pushAfter": "configAck",       after that type's replies the server pushes...
//     "pushes": [ {...}, ... ]        ...these messages, in order
//   }
//
// A login reply (type TextConstants::LoginType) that names a key must name serverKey. The text
// "{content}/" in a reply stands for the content server's address.
struct DemoScenario {
    struct Step {
        // Empty for a key switch.
        std::string reply;
        bool switchKey = false;
    };
    struct Replies {
        std::string type;
        std::vector<Step> steps;
        // Where each turn after the first begins in steps.
        std::vector<std::size_t> turnStarts;
    };

    std::string keyText;
    std::string serverKey;
    std::vector<Replies> replies;
    std::string pushAfter;
    std::vector<std::string> pushes;
    // (server path, bytes) of the files the content server serves.
    std::vector<std::pair<std::string, std::string>> files;

    // Null with what is wrong in `error`.
    // Served files are read from `folder`.
    static std::optional<DemoScenario> Parse(
        std::string_view text, std::string& error, const std::filesystem::path& folder = {});
    static std::optional<DemoScenario> Load(const std::filesystem::path& path, std::string& error);

    // Scripts the server; its key must be keyText (made with Options{.keyText = keyText}).
    // `contentBase` is the content server's address, ending in '/'.
    void Apply(support::FakeGameServer& server, std::string_view contentBase = {}) const;
    // Puts the served files on the content server.
    void Serve(support::HttpTestServer& content) const;
};

} // namespace tools
