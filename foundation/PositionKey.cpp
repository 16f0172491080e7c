#include "foundation/PositionKey.h"

#include "foundation/CompositeFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextConstantsPlacement.h"

#include <bit>
#include <cstdint>
#include <string>

namespace foundation {

namespace {

// FNV-1a, 32 bits: stable across runs and machines, unlike std::hash.
std::uint32_t HashText(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

int PositionKey::Of(float x, float z)
{
    // Adding +0 turns -0 into 0, so the two zeros share a cell.
    const std::string text = CompositeFormat::Format(TextConstants::PositionKeyFormat,
        { NumberText::FormatFloat(x + 0.0f), NumberText::FormatFloat(z + 0.0f) });
    return std::bit_cast<int>(HashText(text));
}

} // namespace foundation
