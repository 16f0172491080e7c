#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {

// Colours in the hex notation of web pages and rich text.
class ColorUtility {
public:
    ColorUtility() = delete;

    // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; a missing alpha
    // is opaque) or one of the common colour names ("red", "teal", "grey", ...; any case). On
    // failure color is left unchanged.
    [[nodiscard]] static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" and "RRGGBBAA" in upper case, without a leading '#'; channels are converted as
    // Color32 converts them.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

} // namespace engine
