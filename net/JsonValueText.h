#pragma once

#include <string>

namespace net {

// A JSON value of any type kept as its compact JSON text, so that it can be sent back as the
// value it was: a number stays a number, an object an object, a text a text.
struct JsonValueText {
    std::string json;

    bool operator==(const JsonValueText&) const = default;
};

} // namespace net
