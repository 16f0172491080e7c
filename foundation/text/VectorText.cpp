/*
 * Converts a vector to three floats or three texts and back, with NumberText doing the work on
 * each component in the order x, y, z.
 */
#include "foundation/text/VectorText.h"

#include "foundation/text/NumberText.h"
#include "foundation/TextConstantsFoundation.h"

namespace foundation {

std::array<float, 3> VectorText::ToFloatArray(engine::Vector3 vector)
{
    return { vector.x, vector.y, vector.z };
}

std::array<std::string, 3> VectorText::ToStrings(engine::Vector3 vector)
{
    return { NumberText::FormatFloat(vector.x), NumberText::FormatFloat(vector.y), NumberText::FormatFloat(vector.z) };
}

ParseResult<engine::Vector3> VectorText::FromStrings(std::span<const std::string> parts)
{
    // Too few parts count as a success with the zero vector, not as an error, so callers cannot
    // tell it from three zeros.
    if (parts.size() < 3)
        return engine::Vector3::zero();
    std::array<float, 3> values {};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto value = NumberText::ParseFloat(parts[i]);
        // The first bad part ends the read, and the error quotes its text.
        if (!value)
            return ParseError { std::string(TextConstants::NotANumber) + "'" + parts[i] + "'" };
        values[i] = *value;
    }
    return engine::Vector3(values[0], values[1], values[2]);
}

} // namespace foundation
