#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as a bit mask (bit n is layer n), converted to and from int freely. Layer
// names: the built-in ones (Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5) and the
// names the game gives its own layers with SetLayerName. Main thread only.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) { }
    constexpr operator int() const { return value; }

    static constexpr int kLayerCount = 32;

    // The layer with the name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template<typename... Names>
    static int GetMask(const Names&... names)
    {
        return GetMask({ std::string_view(names)... });
    }
    // Names one of the game's layers (3 and 6 to 31). Built-in layers keep their names; an empty
    // name clears it. A bad layer is a logged error.
    static void SetLayerName(int layer, std::string name);
};

} // namespace engine
