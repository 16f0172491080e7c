#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// Signs in; built on the login screen's submit. It carries no request tag.
struct LoginRequest {
    std::string Type { TextConstants::LoginType };
    std::string Client { TextConstants::LoginTag };
    std::optional<std::string> UserName;
    std::optional<std::string> Password;
    std::optional<std::string> Code;
    // TextConstants::MessageTypeUnit.
    std::optional<std::string> Variant;
    // The application's version.
    std::optional<std::string> ClientVersion;
    // TextConstants::LoginNewerClientFlag when the client is newer than the stored version; else unset.
    std::optional<std::string> NewerClient;
    // 1 when sent by the connection flow's retry; else unset.
    std::optional<int> RetryFlag;
};

inline void to_json(JsonWriter& writer, const LoginRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberClient, request.Client)
        .Put(TextConstants::MemberUserName, request.UserName)
        .Put(TextConstants::MemberPassword, request.Password)
        .Put(TextConstants::MemberLoginCode, request.Code)
        .Put(TextConstants::MemberVariant, request.Variant)
        .Put(TextConstants::MemberVersion, request.ClientVersion)
        .Put(TextConstants::MemberNewerClient, request.NewerClient)
        .Put(TextConstants::MemberRetry, request.RetryFlag);
}

} // namespace net
