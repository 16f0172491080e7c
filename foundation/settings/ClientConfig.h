#pragma once

#include "foundation/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace foundation {

// The client configuration, read once at start from a JSON text asset. The server connection and
// the message scrambling read it when they are built, so it is loaded before them.
struct ClientConfig {
    // The WebSocket address of the game server.
    std::string serverAddress;
    // Its UTF-8 form is the default scrambling key of every connection.
    std::string scramblingKeyText;
    // The version the stored version gate answers with while the preferences hold none.
    std::string defaultStoredVersion;
    // When set, the battle request gate ignores every message.
    bool silenceBattleGate = false;
    // When set, each hides one button of the world HUD.
    bool hideScreenButton2 = false;
    bool hideScreenButton3 = false;
    bool hideSecondActionButton = false;
    bool hideMapButton = false;
    // Where the content bundles and their manifest are fetched from; empty keeps the built-in
    // addresses of a local content server.
    std::string contentBaseUrl;
    std::string manifestUrl;
    // A PEM file of certificate authorities trusted for a wss:// server address besides the
    // system's (a self-hosted server with its own authority); empty for none. The host name and
    // the chain are checked all the same.
    std::string serverCaFile;
    // The largest message the server may send, in bytes; a larger one closes the connection
    // with 1009 (message too big). 0 or less takes the default.
    int maxMessageBytes = DefaultMaxMessageBytes;
    // The five addresses the connection flow's update and newer-version dialogs open (the
    // address choice picks one); a dialog shows no button for an empty address.
    std::string address1;
    std::string address2;
    std::string address3;
    std::string address4;
    std::string address5;

    static constexpr int DefaultMaxMessageBytes = 4 * 1024 * 1024;

    // The loaded record; null until ConfigTableLoader has run.
    static const ClientConfig* Current();
    static void SetCurrent(ClientConfig config);
    static void ClearCurrentForTests();
};

// Read with JsonExtensions::FromJson: members the text leaves out keep their defaults, a member
// of the wrong type fails the read.
void from_json(const foundation::JsonValue& json, ClientConfig& config);
void to_json(nlohmann::json& json, const ClientConfig& config);

} // namespace foundation
