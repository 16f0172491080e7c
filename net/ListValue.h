#pragma once

#include <nlohmann/json.hpp>

namespace net {

// Which form a list reply came in (JsonHelper::TryParseList).
enum class ListForm {
    // A server message with the payload member.
    Wrapped,
    // The payload object alone.
    Bare,
};

// The one value that a list reply carries.
struct ListValue {
    ListForm Form = ListForm::Bare;
    // Null when the payload has no value member.
    nlohmann::json Value;
};

} // namespace net
