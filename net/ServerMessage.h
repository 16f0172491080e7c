#pragma once

#include "foundation/json/JsonValue.h"

#include <string>
#include <vector>

namespace net {

// The parsed form of every server text (JsonHelper::ParseMessage). The client never builds one
// itself. A member that is null or absent in the text reads as the empty text (or no lines): no
// reader tells the two apart. The members the client reads are texts, and a member of another
// JSON type makes the message unreadable; the four members it only keeps take any value (as its
// text), and the lines take numbers (as their text) and skip nulls. Typed replies extend it with
// their own members.
struct ServerMessage {
    std::string Type;
    std::string Status;
    std::string Kind;
    std::string TargetId;
    // Received and kept, as texts; no client code reads them.
    std::string Aux1;
    std::string Aux2;
    std::string Aux3;
    std::string Aux4;
    std::string Code;
    std::string Text;
    std::string Extra1;
    std::string Extra2;
    std::string Extra3;
    std::vector<std::string> Lines;

    // A good reply: the status equals TextConstants::StatusOk exactly (letter case counts).
    static bool IsOk(const ServerMessage& message);
};

// Reads the members above; an extending record calls it for its base first.
void from_json(const foundation::JsonValue& json, ServerMessage& message);

} // namespace net
