#pragma once

#include <memory>

namespace engine {

// How wide characters are and how tall a line is, for laying out text without a font
// renderer. Implementations must be deterministic: tests compare sizes exactly.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    virtual float CharacterWidth(char32_t character, float fontSize) const = 0;
    virtual float LineHeight(float fontSize) const = 0;
};

// The metrics every text component measures with. The default gives every character a width
// of half the font size and a line 1.2 font sizes tall. Main thread only.
class TextMetrics {
public:
    static const ITextMetrics& Current();
    // Null restores the default. Texts re-measure on their next read.
    static void Set(std::unique_ptr<ITextMetrics> metrics);
    static void Reset() { Set(nullptr); }
    // Changes whenever the metrics are replaced; caches compare it.
    static unsigned generation();
};

} // namespace engine
