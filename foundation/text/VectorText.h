#pragma once

#include "foundation/json/ParseResult.h"

#include "engine/math/Vector3.h"

#include <array>
#include <span>
#include <string>

namespace foundation {

// Positions as they travel in messages: three numbers x, y, z, or three texts in the client's
// one number culture (NumberText), so the text never depends on the system's locale.
class VectorText {
public:
    VectorText() = delete;

    static std::array<float, 3> ToFloatArray(engine::Vector3 vector);
    static std::array<std::string, 3> ToStrings(engine::Vector3 vector);
    // Fewer than three parts (none at all, for a missing array) give the zero vector; parts after
    // the third are ignored. A part that is not a number fails the whole read.
    [[nodiscard]] static ParseResult<engine::Vector3> FromStrings(std::span<const std::string> parts);
};

} // namespace foundation
