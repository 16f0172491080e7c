#pragma once

#include "engine/ui/ITextMetrics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine::gl {

// One glyph of a shaped run: where it sits (pen offset and advance in pixels) and where its
// bitmap is in the atlas (empty for glyphs without ink, like a space).
struct ShapedGlyph {
    float x = 0.0f;
    float y = 0.0f;
    float advance = 0.0f;
    // The bitmap's box relative to the pen on the baseline, in pixels, y up.
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // Its place in the atlas, in 0..1.
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

// The default font (DejaVu Sans, regular and bold) through FreeType, shaped with HarfBuzz, its
// glyphs rasterised on demand into one single-channel atlas texture. Needs the GL context.
class FontAtlas {
public:
    // Null, with a logged error, when the font files cannot be read.
    static std::unique_ptr<FontAtlas> Create();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Shapes one run of one style at a size in whole pixels; positions start at the pen 0.
    std::vector<ShapedGlyph> Shape(const std::u32string& text, int pixelSize, bool bold);
    unsigned texture() const { return m_texture; }
    // The distance from the baseline down to the bottom of a line, as a fraction of the size.
    float descentFraction() const;
    // Widths and line heights of the regular face, for laying text out as it will be drawn.
    std::unique_ptr<ITextMetrics> MakeMetrics() const;

    // Incremented when a full atlas was cleared: glyph places handed out earlier are stale.
    unsigned generation() const { return m_generation; }

private:
    struct Faces;
    struct Slot {
        float u0, v0, u1, v1;
        float left, top, width, height;
    };
    FontAtlas();
    const Slot* Rasterise(int faceIndex, unsigned glyph, int pixelSize);
    void Clear();

    std::unique_ptr<Faces> m_faces;
    unsigned m_texture = 0;
    std::map<std::tuple<int, unsigned, int>, Slot> m_slots;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    unsigned m_generation = 0;
};

} // namespace engine::gl
