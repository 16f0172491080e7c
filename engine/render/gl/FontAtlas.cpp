/*
 * Turns UTF-32 text into positioned glyphs: HarfBuzz picks and places them, FreeType renders each
 * on first use, and the bitmap is packed into one shared GL texture. Shape calls Rasterise per
 * glyph, which answers from the slot map or renders, uploads and records a new slot. Both use the
 * same faces, whose pixel size is shared state that Faces::Size must set before shaping or
 * loading. When the texture has no room, the slots are dropped and the generation number rises, so
 * holders of older texture coordinates can tell.
 */
#include "engine/render/gl/FontAtlas.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <string>

namespace engine::gl {
namespace {

constexpr int kAtlasSide = 1024;
// Glyphs larger than this are drawn at this size and scaled: the atlas stays small.
constexpr int kMaxPixelSize = 160;
// Free texels kept to the right of and above each glyph, because linear filtering blends adjacent
// texels at a quad's edge.
constexpr int kPadding = 1;

// The index is the style: 0 regular, 1 bold. The arrays in Faces and the choice in Shape follow
// this order, and the metrics read index 0.
constexpr std::array<const char*, 2> kFaceFiles = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// Widths from the regular face's advances, unhinted, so that they scale with the size exactly.
class FontMetrics final : public ITextMetrics {
public:
    FontMetrics(FT_Face face)
        : m_face(face)
    {
    }
    float CharacterWidth(char32_t character, float fontSize) const override
    {
        // A sprite tag's character: room for a square sprite as high as the font size.
        if (character == U'\uFFFC')
            return fontSize;
        // A character the font lacks gives glyph 0, so it is measured with the width of the
        // missing-glyph symbol.
        const FT_UInt glyph = FT_Get_Char_Index(m_face, character);
        FT_Fixed advance = 0;
        // FT_LOAD_NO_SCALE gives font units whatever pixel size the face is set to, so measuring
        // does not depend on Size. With 2048 units per em, an advance of 1024 at font size 20
        // gives 10.
        if (FT_Get_Advance(m_face, glyph, FT_LOAD_NO_SCALE, &advance) != 0)
            return fontSize * 0.5f;
        return static_cast<float>(advance) * fontSize / static_cast<float>(m_face->units_per_EM);
    }
    float LineHeight(float fontSize) const override
    {
        return static_cast<float>(m_face->ascender - m_face->descender) * fontSize / static_cast<float>(m_face->units_per_EM);
    }

private:
    // Borrowed from Faces, which frees it, so the metrics must not be used after the atlas is
    // gone.
    FT_Face m_face;
};

} // namespace

// Owns the FreeType and HarfBuzz objects. Members may still be null when Create gives up halfway,
// hence the checks in the destructor. Release runs from users to used: the fonts refer to the
// faces, and closing the library would close its faces too.
struct FontAtlas::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, 2> faces {};
    std::array<hb_font_t*, 2> fonts {};
    std::array<int, 2> sizes {};
    hb_buffer_t* buffer = nullptr;

    ~Faces()
    {
        if (buffer)
            hb_buffer_destroy(buffer);
        for (hb_font_t* font : fonts)
            if (font)
                hb_font_destroy(font);
        for (FT_Face face : faces)
            if (face)
                FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // Sets the face to the size and tells HarfBuzz.
    void Size(int index, int pixelSize)
    {
        // Zero at the start, so the first request gets through. HarfBuzz keeps a scale taken from
        // the face; without hb_ft_font_changed it would go on shaping at the previous size.
        if (sizes[static_cast<size_t>(index)] == pixelSize)
            return;
        FT_Set_Pixel_Sizes(faces[static_cast<size_t>(index)], 0, static_cast<FT_UInt>(pixelSize));
        hb_ft_font_changed(fonts[static_cast<size_t>(index)]);
        sizes[static_cast<size_t>(index)] = pixelSize;
    }
};

std::unique_ptr<FontAtlas> FontAtlas::Create()
{
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    auto faces = std::make_unique<Faces>();
    if (FT_Init_FreeType(&faces->library) != 0) {
        Debug::LogError("text: FreeType does not start");
        return nullptr;
    }
    for (size_t i = 0; i < kFaceFiles.size(); ++i) {
        const std::string path = std::string(CLIENT_DEFAULT_FONT_DIR) + "/" + kFaceFiles[i];
        if (FT_New_Face(faces->library, path.c_str(), 0, &faces->faces[i]) != 0) {
            Debug::LogError("text: cannot read the font " + path);
            faces->faces[i] = nullptr;
            return nullptr;
        }
        faces->fonts[i] = hb_ft_font_create_referenced(faces->faces[i]);
    }
    faces->buffer = hb_buffer_create();
    atlas->m_faces = std::move(faces);
    return atlas;
}

FontAtlas::FontAtlas()
{
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    std::vector<std::uint8_t> empty(static_cast<size_t>(kAtlasSide) * kAtlasSide, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSide, kAtlasSide, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas() { glDeleteTextures(1, &m_texture); }

float FontAtlas::descentFraction() const
{
    const FT_Face face = m_faces->faces[0];
    return static_cast<float>(-face->descender) / static_cast<float>(face->units_per_EM);
}

std::unique_ptr<ITextMetrics> FontAtlas::MakeMetrics() const { return std::make_unique<FontMetrics>(m_faces->faces[0]); }

void FontAtlas::Clear()
{
    m_slots.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    ++m_generation;
}

// Returns the glyph's slot, or null if FreeType cannot load it. The pointer stays valid until
// Clear, since map nodes do not move.
const FontAtlas::Slot* FontAtlas::Rasterise(int faceIndex, unsigned glyph, int pixelSize)
{
    const auto key = std::make_tuple(faceIndex, glyph, pixelSize);
    if (auto found = m_slots.find(key); found != m_slots.end())
        return &found->second;
    FT_Face face = m_faces->faces[static_cast<size_t>(faceIndex)];
    m_faces->Size(faceIndex, pixelSize);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0)
        return nullptr;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Slot slot {};
    slot.left = static_cast<float>(face->glyph->bitmap_left);
    slot.top = static_cast<float>(face->glyph->bitmap_top);
    slot.width = static_cast<float>(width);
    slot.height = static_cast<float>(height);
    // A glyph without ink takes no atlas space, yet its slot is stored too, so it is not loaded
    // again.
    if (width > 0 && height > 0) {
        // Shelf packing: glyphs go left to right, and a row is as high as its tallest glyph. At x
        // 1010 a glyph 20 wide needs 1031 texels of 1024, so it starts a new shelf at x 0, above
        // the old one plus padding.
        if (m_shelfX + width + kPadding > kAtlasSide) {
            m_shelfX = 0;
            m_shelfY += m_shelfHeight + kPadding;
            m_shelfHeight = 0;
        }
        if (m_shelfY + height + kPadding > kAtlasSide) {
            // Full: start again; this frame's earlier glyphs may show the new ones until the next.
            Clear();
            m_faces->Size(faceIndex, pixelSize);
            FT_Load_Glyph(face, glyph, FT_LOAD_RENDER);
        }
        std::vector<std::uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            // FreeType's rows go top-down; the atlas keeps them bottom-up like every texture.
            const std::uint8_t* source = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            std::copy(source, source + width, rows.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
        }
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // The rows are packed without gaps, while GL by default expects each to start on a
        // multiple of four bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, m_shelfX, m_shelfY, width, height, GL_RED, GL_UNSIGNED_BYTE, rows.data());
        const float side = static_cast<float>(kAtlasSide);
        slot.u0 = static_cast<float>(m_shelfX) / side;
        slot.v0 = static_cast<float>(m_shelfY) / side;
        slot.u1 = static_cast<float>(m_shelfX + width) / side;
        slot.v1 = static_cast<float>(m_shelfY + height) / side;
        m_shelfX += width + kPadding;
        m_shelfHeight = std::max(m_shelfHeight, height);
    }
    return &m_slots.emplace(key, slot).first->second;
}

std::vector<ShapedGlyph> FontAtlas::Shape(const std::u32string& text, int pixelSize, bool bold)
{
    std::vector<ShapedGlyph> out;
    if (text.empty() || pixelSize <= 0)
        return out;
    const int drawnSize = std::min(pixelSize, kMaxPixelSize);
    // Size 240 is rasterised at 160 with scale 1.5; an x_advance of 6400 is then 100 drawn pixels
    // and 150 in the result.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(drawnSize);
    const int faceIndex = bold ? 1 : 0;
    m_faces->Size(faceIndex, drawnSize);
    hb_buffer_t* buffer = m_faces->buffer;
    hb_buffer_reset(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
        static_cast<int>(text.size()));
    // The reset also dropped direction, script and language; they are guessed from the text here,
    // as hb_shape needs a direction.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_faces->fonts[static_cast<size_t>(faceIndex)], buffer, nullptr, 0);
    unsigned count = 0;
    // The glyph count can differ from the character count, as ligatures merge characters, so the
    // result cannot be indexed by character.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Copied first: rasterising changes the face's size, which the buffer's font reads.
    std::vector<std::pair<unsigned, hb_glyph_position_t>> shaped;
    for (unsigned i = 0; i < count; ++i)
        shaped.emplace_back(infos[i].codepoint, positions[i]);
    float pen = 0.0f;
    for (const auto& [glyph, position] : shaped) {
        ShapedGlyph g;
        // HarfBuzz's FreeType font gives 26.6 fixed-point pixels.
        g.x = pen + static_cast<float>(position.x_offset) / 64.0f * scale;
        g.y = static_cast<float>(position.y_offset) / 64.0f * scale;
        g.advance = static_cast<float>(position.x_advance) / 64.0f * scale;
        pen += g.advance;
        // A glyph that cannot be loaded keeps an empty box but still moves the pen, so the rest of
        // the run stays in place.
        if (const Slot* slot = Rasterise(faceIndex, glyph, drawnSize)) {
            g.left = slot->left * scale;
            g.top = slot->top * scale;
            g.width = slot->width * scale;
            g.height = slot->height * scale;
            g.u0 = slot->u0, g.v0 = slot->v0, g.u1 = slot->u1, g.v1 = slot->v1;
        }
        out.push_back(g);
    }
    return out;
}

} // namespace engine::gl
