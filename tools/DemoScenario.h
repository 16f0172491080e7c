#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {
class FakeGameServer;
}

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
//     "pushes": [ {...}, ... ]        ...these messages, in order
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

    // Null with what is wrong in `error`.
    static std::optional<DemoScenario> Parse(std::string_view text, std::string& error);
    static std::optional<DemoScenario> Load(const std::filesystem::path& path, std::string& error);

    // Scripts the server; its key must be keyText (made with Options{.keyText = keyText}).
    void Apply(support::FakeGameServer& server) const;
};

} // namespace tools
