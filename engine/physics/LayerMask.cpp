/*
 * Keeps one table of 32 layer names that the whole process shares and turns names into layer
 * indices or bit masks. Lookups scan the table on each call, so a rename shows in the next lookup,
 * while masks built earlier keep their bits.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

bool IsBuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

// Built on first use, so code that runs during static initialization finds the built-in names in
// place.
std::array<std::string, LayerMask::kLayerCount>& Names()
{
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> initial;
        initial[0] = "Default";
        initial[1] = "TransparentFX";
        initial[2] = "Ignore Raycast";
        initial[4] = "Water";
        initial[5] = "UI";
        return initial;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them, such as layer 3.
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // When two layers share a name, the lower index wins.
        if (names[layer] == name)
            return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // "Default" and "Water" give 1 | 16 = 17. The shift is unsigned so that layer 31 can use
        // the top bit.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
        Debug::LogError("layer " + std::to_string(layer) + " cannot be named: the game's layers are 3 and 6 to 31");
        return;
    }
    Names()[layer] = std::move(name);
}

} // namespace engine
