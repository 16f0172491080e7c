#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderBackend.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Graphic;
class Image;
class InputField;
class RawImage;
class Text;
class Transform;
struct TextCharacterInfo;
} // namespace engine

namespace engine::gl {

class FontAtlas;
class GlProgram;
class GlResources;

// Draws the overlay canvases over the cameras' views, lowest sorting order first, each in
// hierarchy order (a parent under its children): images (sprite, colour, fill), raw images, text
// (FreeType glyphs shaped by HarfBuzz, with the colour, size and bold tags) and the caret of a
// focused input field. A RectMask2D clips what lies below it, a masking text its own rectangle;
// canvas groups and canvas renderers fade what they hold. While it exists, texts are laid out
// with the font's own widths.
class CanvasDrawer {
public:
    static std::unique_ptr<CanvasDrawer> Create(GlResources& resources);
    ~CanvasDrawer();
    CanvasDrawer(const CanvasDrawer&) = delete;
    CanvasDrawer& operator=(const CanvasDrawer&) = delete;

    void Draw(int width, int height, RenderStats& stats);
    // The font the canvases draw with, for text in the scene too.
    FontAtlas& font() { return *m_font; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    // The scissor box in pixels: x, y, width, height.
    struct Clip {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Clip&) const = default;
    };

    explicit CanvasDrawer(GlResources& resources);
    void DrawNode(const Transform& node, float alpha, Clip clip);
    void DrawGraphic(const Graphic& graphic, float alpha, const Clip& clip);
    void DrawImage(const Image& image, Color color, const Clip& clip);
    // Nine slices from the sprite's border (corners kept, edges and centre stretched, or for a
    // tiled image the edges and centre repeated at the sprite's size).
    void DrawSlices(const Image& image, const std::array<Vector3, 4>& corners, Rect uv, Color color, unsigned texture,
        const Clip& clip);
    void DrawRawImage(const RawImage& image, Color color, const Clip& clip);
    void DrawText(const Text& text, Color color, const Clip& clip);
    // The sprite of a <sprite=N> tag in the room its character takes.
    void DrawTextSprite(const Text& text, int index, const TextCharacterInfo& character, Color color, const Clip& clip);
    void DrawCaret(const InputField& field, const Clip& clip);
    // Queues one quad (corners in screen pixels: bottom-left, top-left, top-right, bottom-right).
    void Quad(const Vector2 corners[4], Rect uv, Color color, unsigned texture, bool alphaOnly, const Clip& clip);
    void Polygon(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Vector2 centre, Vector2 centreUv,
        Color color, unsigned texture, const Clip& clip);
    void Batch(unsigned texture, bool alphaOnly, const Clip& clip);
    void Flush();
    Clip ClipOf(const Transform& rect, const Clip& outer) const;

    GlResources& m_resources;
    std::unique_ptr<GlProgram> m_program;
    std::unique_ptr<FontAtlas> m_font;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    std::vector<Vertex> m_vertices;
    unsigned m_texture = 0;
    bool m_alphaOnly = false;
    Clip m_clip;
    RenderStats* m_stats = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine::gl
