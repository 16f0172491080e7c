#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// The answer to a server menu's question.
struct MenuConfirmRequest {
    std::string Type { TextConstants::MessageTypeCommand };
    std::optional<std::string> MenuId;
    // TextConstants::StatusOk to accept, TextConstants::StatusDeclined to refuse.
    std::optional<std::string> Answer;
    std::string Tag { TextConstants::RequestTag };
};

inline void to_json(JsonWriter& writer, const MenuConfirmRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberMenuId, request.MenuId)
        .Put(TextConstants::MemberAnswer, request.Answer)
        .Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
