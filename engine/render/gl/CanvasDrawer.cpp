/*
 * Draws the enabled root canvases that are not in world space as blended, textured triangles in
 * screen pixels. Draw sorts the roots and walks each tree parent first, passing the group alpha
 * and the clip rectangle down; each graphic becomes quads or a fan. Batch, Quad and Polygon gather
 * vertices while texture, shader mode and clip stay the same, and Flush sends them in one draw
 * call. The paint order is the order of the walk, so a batch must be flushed before its state
 * changes. Everything here needs a current OpenGL context.
 */
#include "engine/render/gl/CanvasDrawer.h"

#include "engine/content/Sprite.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ITextMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace engine::gl {
namespace {

// Stands in the text where an inline sprite goes; DrawText draws a sprite there instead of a
// glyph.
constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr char32_t kEllipsis = 0x2026;
// The caret: two pixels wide, shown for half of every second while the field has focus.
constexpr float kCaretPixels = 2.0f;
constexpr double kCaretPeriod = 1.0;

// Positions arrive in pixels with the origin at the bottom left and are mapped to clip space: on a
// screen 800 wide, x = 400 becomes 0 and x = 800 becomes 1.
constexpr std::string_view kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main()
{
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With u_alphaOnly set, the red channel is glyph coverage and scales only the alpha, so text takes
// its colour from the vertices. Otherwise the texel is tinted in all four channels.
constexpr std::string_view kFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_alphaOnly;
out vec4 o_color;
void main()
{
    vec4 texel = texture(u_texture, v_uv);
    o_color = u_alphaOnly == 1 ? vec4(v_color.rgb, v_color.a * texel.r) : texel * v_color;
}
)";

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A point of the rectangle given as fractions across it, on its (possibly rotated) corners.
Vector2 Across(const std::array<Vector3, 4>& corners, float s, float t)
{
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const Vector3 p = corners[0] + (corners[3] - corners[0]) * s + (corners[1] - corners[0]) * t;
    return {p.x, p.y};
}

// Where a ray from `centre` (inside the unit square) at `degrees` leaves the square.
Vector2 LeaveSquare(Vector2 centre, float degrees)
{
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 direction(std::cos(radians), std::sin(radians));
    // The nearest side the ray meets wins. From (0.5, 0.5) at 0 degrees only x counts, t is 0.5
    // and the result is (1, 0.5). The 1e-6 thresholds matter for a centre on an edge: at 90
    // degrees the float cosine is a tiny negative number, and from x = 0 it would otherwise give t
    // = 0 and collapse the point onto the centre.
    float t = 1e9f;
    if (direction.x > 1e-6f)
        t = std::min(t, (1.0f - centre.x) / direction.x);
    else if (direction.x < -1e-6f)
        t = std::min(t, -centre.x / direction.x);
    if (direction.y > 1e-6f)
        t = std::min(t, (1.0f - centre.y) / direction.y);
    else if (direction.y < -1e-6f)
        t = std::min(t, -centre.y / direction.y);
    return {centre.x + direction.x * t, centre.y + direction.y * t};
}

// The radial fills as a centre and the arc a fill sweeps, in degrees from +x counter-clockwise.
struct Radial {
    Vector2 centre;
    float from = 0.0f;
    // Signed: a negative span sweeps clockwise.
    float span = 360.0f;
};

// Gives the centre in fractions of the rectangle. A method other than Radial360 and Radial180 is
// treated as a quarter fill.
Radial RadialOf(Image::FillMethod method, int origin, bool clockwise)
{
    // Wraps any origin into 0..3, negative ones included: -1 becomes 3, since % keeps the sign of
    // its left operand.
    origin = ((origin % 4) + 4) % 4;
    Radial radial;
    if (method == Image::FillMethod::Radial360) {
        // Origins 0 to 3 start at the bottom, right, top and left.
        static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        radial = {{0.5f, 0.5f}, starts[origin], 360.0f};
        radial.span = clockwise ? -360.0f : 360.0f;
        return radial;
    }
    // Each start is the low end of the arc that covers the square as seen from its centre. The
    // half fill at origin 1 sits in the middle of the left edge and spans -90 to 90; the quarter
    // fill at origin 2 sits in the top right corner and spans 180 to 270. Centres and starts must
    // stay in the same order.
    static constexpr Vector2 halfCentres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    static constexpr float halfStarts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    static constexpr Vector2 quarterCentres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    static constexpr float quarterStarts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    const bool half = method == Image::FillMethod::Radial180;
    const float range = half ? 180.0f : 90.0f;
    radial.centre = half ? halfCentres[origin] : quarterCentres[origin];
    const float low = half ? halfStarts[origin] : quarterStarts[origin];
    // A clockwise fill begins at the high end of the same arc and runs back: the half fill at
    // origin 0 goes from 180 with a span of -180.
    radial.from = clockwise ? low + range : low;
    radial.span = clockwise ? -range : range;
    return radial;
}

} // namespace

// Returns null when the shader program cannot be made; the half-built drawer is then destroyed and
// its GL objects are freed with it.
std::unique_ptr<CanvasDrawer> CanvasDrawer::Create(GlResources& resources)
{
    std::unique_ptr<CanvasDrawer> drawer(new CanvasDrawer(resources));
    drawer->m_program = GlProgram::Create("canvas", kVertex, kFragment);
    if (!drawer->m_program)
        return nullptr;
    // Without the font, everything but text still draws.
    drawer->m_font = FontAtlas::Create();
    // Layout now measures text with the metrics of the font that draws it, so glyphs land where
    // the layout put them. The setting is global and lasts until the destructor resets it.
    if (drawer->m_font)
        TextMetrics::Set(drawer->m_font->MakeMetrics());
    return drawer;
}

// The vertex array records the attribute layout together with the buffer each attribute reads, so
// Draw only has to bind the array. The locations 0, 1 and 2 must match the vertex shader, and the
// component counts must match Vertex.
CanvasDrawer::CanvasDrawer(GlResources& resources)
    : m_resources(resources)
{
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

CanvasDrawer::~CanvasDrawer()
{
    // The metrics were installed only if the font loaded, so they are reset on the same condition.
    // Members are destroyed after this body, so the font still exists here.
    if (m_font)
        TextMetrics::Reset();
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

// Sets up the shared GL state once, walks every root and sends what is left. The stats are
// borrowed for the length of the call. With no canvas to draw it returns before touching any GL
// state.
void CanvasDrawer::Draw(int width, int height, RenderStats& stats)
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::enabledCanvases())
        if (canvas->isRootCanvas() && canvas->renderMode() != RenderMode::WorldSpace && canvas->isActiveAndEnabled())
            roots.push_back(canvas);
    if (roots.empty())
        return;
    // A stable sort keeps canvases of equal sorting order in the order of the enabled list, so
    // their overlap does not flicker between frames. Only roots are sorted; a nested canvas is
    // drawn where the walk meets it.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    // Must come before the walk, which reads the rectangles and text layouts that the update
    // settles.
    Canvas::ForceUpdateCanvases();

    m_stats = &stats;
    m_width = width;
    m_height = height;
    m_program->Use();
    m_program->Set("u_screen", static_cast<float>(width), static_cast<float>(height));
    m_program->Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but alpha itself uses a source factor of one, so coverage
    // adds up in the target: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors
    // would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(m_vertexArray);
    const Clip screen {0, 0, width, height};
    m_clip = screen;
    for (Canvas* canvas : roots)
        DrawNode(canvas->transform(), 1.0f, screen);
    // The last batch is still waiting here. It needs the scissor test, the blending and the stats,
    // so it goes out before they are switched off.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    m_stats = nullptr;
}

// Intersects the outer clip with the node's bounds, rounded to the nearest pixel. A rotated
// rectangle clips to the upright box around its corners. With an outer clip of 0..100 and a node
// from 80.4 to 130, the result starts at 80 and is 20 wide; without overlap the size is 0, never
// negative. A node without a RectTransform leaves the clip unchanged.
CanvasDrawer::Clip CanvasDrawer::ClipOf(const Transform& node, const Clip& outer) const
{
    const auto* rect = dynamic_cast<const RectTransform*>(&node);
    if (!rect)
        return outer;
    const auto corners = rect->GetWorldCorners();
    float low[2] = {corners[0].x, corners[0].y};
    float high[2] = {corners[0].x, corners[0].y};
    for (const Vector3& c : corners) {
        low[0] = std::min(low[0], c.x), low[1] = std::min(low[1], c.y);
        high[0] = std::max(high[0], c.x), high[1] = std::max(high[1], c.y);
    }
    const int x0 = std::max(outer.x, static_cast<int>(std::floor(low[0] + 0.5f)));
    const int y0 = std::max(outer.y, static_cast<int>(std::floor(low[1] + 0.5f)));
    const int x1 = std::min(outer.x + outer.width, static_cast<int>(std::floor(high[0] + 0.5f)));
    const int y1 = std::min(outer.y + outer.height, static_cast<int>(std::floor(high[1] + 0.5f)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Draws a node and then its children, so children cover their parent. Alpha and clip are passed by
// value: what a node changes reaches its descendants but not its siblings.
void CanvasDrawer::DrawNode(const Transform& node, float alpha, Clip clip)
{
    const GameObject& object = node.gameObject();
    // The node's own flag is enough, since the walk never gets below an inactive parent.
    if (!object.activeSelf())
        return;
    const InputField* field = nullptr;
    // A first pass over all components, before anything is drawn, so that a group or mask also
    // affects a graphic listed before it. Nested group alphas multiply: 0.5 inside 0.5 draws at
    // 0.25. A disabled nested canvas hides its whole subtree.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component); group && group->enabled())
            alpha *= group->alpha();
        else if (const auto* mask = dynamic_cast<const RectMask2D*>(&component); mask && mask->isActiveAndEnabled())
            clip = ClipOf(node, clip);
        else if (const auto* nested = dynamic_cast<const Canvas*>(&component); nested && !nested->enabled())
            return;
        else if (const auto* input = dynamic_cast<const InputField*>(&component); input && input->isActiveAndEnabled())
            field = input;
    }
    // Clips only shrink on the way down, so no descendant could show anything either.
    if (clip.width <= 0 || clip.height <= 0)
        return;
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i)); graphic && graphic->isActiveAndEnabled())
            DrawGraphic(*graphic, alpha, clip);
    for (size_t i = 0; i < node.childCount(); ++i)
        DrawNode(node.GetChild(i), alpha, clip);
    // The caret comes after the children so that it lies on top of the field's text when that text
    // is below this node.
    if (field)
        DrawCaret(*field, clip);
}

// The tint is the product of the graphic's colour, its cross-fade colour and the renderer's
// colour, with the inherited alpha applied last. A culled or fully transparent graphic adds no
// vertices, and a graphic of another type than the three below draws nothing.
void CanvasDrawer::DrawGraphic(const Graphic& graphic, float alpha, const Clip& clip)
{
    Color color = Multiply(graphic.color(), graphic.crossFadeColor());
    if (const CanvasRenderer* renderer = graphic.canvasRenderer()) {
        if (renderer->cull())
            return;
        color = Multiply(color, renderer->GetColor());
    }
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        DrawImage(*image, color, clip);
    else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic))
        DrawRawImage(*raw, color, clip);
    else if (const auto* text = dynamic_cast<const Text*>(&graphic))
        DrawText(*text, color, clip);
}

void CanvasDrawer::DrawImage(const Image& image, Color color, const Clip& clip)
{
    const RectTransform* rect = image.rectTransform();
    if (!rect)
        return;
    auto corners = rect->GetWorldCorners();
    // White is the fallback: without a sprite, or when its texture has no GL name, the image
    // becomes a plain area in the tint colour.
    unsigned texture = m_resources.whiteTexture();
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (const auto& sprite = image.overrideSprite(); sprite && sprite->texture()) {
        const Texture2D& source = *sprite->texture();
        if (const unsigned name = m_resources.TextureFor(source); name != 0 && source.width() > 0 && source.height() > 0) {
            texture = name;
            const Rect& r = sprite->rect();
            const float w = static_cast<float>(source.width());
            const float h = static_cast<float>(source.height());
            // The sprite's pixel rectangle as fractions of its texture: x = 32 and width 64 in a
            // texture 256 wide give 0.125 and 0.25.
            uv = Rect(r.x / w, r.y / h, r.width / w, r.height / h);
        }
    }
    const auto& sprite = image.overrideSprite();
    const bool sprited = texture != m_resources.whiteTexture();
    // Sliced and tiled images leave here, so the aspect and fill settings below do not apply to
    // them. Without a sprite there is nothing to slice and they go on as a plain quad.
    if (sprited && (image.type() == Image::Type::Sliced || image.type() == Image::Type::Tiled)) {
        DrawSlices(image, corners, uv, color, texture, clip);
        return;
    }
    const Rect area = rect->rect();
    if (sprited && image.preserveAspect() && area.width > 0.0f && area.height > 0.0f && sprite->rect().height > 0.0f) {
        // The sprite's shape, as large as fits, placed by the pivot along the axis it leaves free.
        const float aspect = sprite->rect().width / sprite->rect().height;
        const Vector2 pivot = rect->pivot();
        float s0 = 0.0f, s1 = 1.0f, t0 = 0.0f, t1 = 1.0f;
        // The area is wider than the sprite, so the height is filled and the width shrinks. A
        // square sprite in a 200 x 100 area gets a share of 0.5; with pivot.x at 0.5 it runs from
        // 0.25 to 0.75.
        if (area.width / area.height > aspect) {
            const float share = area.height * aspect / area.width;
            s0 = (1.0f - share) * pivot.x;
            s1 = s0 + share;
        } else {
            const float share = area.width / aspect / area.height;
            t0 = (1.0f - share) * pivot.y;
            t1 = t0 + share;
        }
        const auto at = [&corners](float s, float t) {
            return corners[0] + (corners[3] - corners[0]) * s + (corners[1] - corners[0]) * t;
        };
        // The fitted corners replace the rectangle, so the fills below work on the sprite's shape
        // and not on the whole area.
        corners = {at(s0, t0), at(s0, t1), at(s1, t1), at(s1, t0)};
    }
    const float fill = image.fillAmount();
    if (image.type() != Image::Type::Filled || fill >= 1.0f) {
        const Vector2 quad[4] = {Across(corners, 0, 0), Across(corners, 0, 1), Across(corners, 1, 1), Across(corners, 1, 0)};
        Quad(quad, uv, color, texture, false, clip);
        return;
    }
    if (fill <= 0.0f)
        return;
    const auto uvAt = [&uv](Vector2 p) { return Vector2(uv.x + p.x * uv.width, uv.y + p.y * uv.height); };
    if (image.fillMethod() == Image::FillMethod::Horizontal || image.fillMethod() == Image::FillMethod::Vertical) {
        // The filled part starts at the origin's edge (left or bottom for origin 0).
        const bool horizontal = image.fillMethod() == Image::FillMethod::Horizontal;
        const bool fromEnd = image.fillOrigin() == 1;
        // The filled range along the axis: a fill of 0.25 from origin 1 covers 0.75 to 1.
        const float a = fromEnd ? 1.0f - fill : 0.0f;
        const float b = fromEnd ? 1.0f : fill;
        const std::array<Vector2, 4> box = horizontal
            ? std::array<Vector2, 4> {Vector2(a, 0), Vector2(a, 1), Vector2(b, 1), Vector2(b, 0)}
            : std::array<Vector2, 4> {Vector2(0, a), Vector2(0, b), Vector2(1, b), Vector2(1, a)};
        const Vector2 quad[4] = {Across(corners, box[0].x, box[0].y), Across(corners, box[1].x, box[1].y),
            Across(corners, box[2].x, box[2].y), Across(corners, box[3].x, box[3].y)};
        // Entries 0 and 2 are the low and high corners of the box in both directions. The texture
        // is cut to the same part as the quad, so a partial fill reveals the picture instead of
        // squeezing it.
        const Vector2 low = uvAt(box[0]);
        const Vector2 high = uvAt(box[2]);
        Quad(quad, Rect(low.x, low.y, high.x - low.x, high.y - low.y), color, texture, false, clip);
        return;
    }
    // Radial: a fan from the centre over the swept arc, through the square's corners.
    const Radial radial = RadialOf(image.fillMethod(), image.fillOrigin(), image.fillClockwise());
    const float sweep = radial.span * fill;
    std::vector<float> angles;
    constexpr int kSteps = 32;
    for (int i = 0; i <= kSteps; ++i)
        angles.push_back(radial.from + sweep * static_cast<float>(i) / kSteps);
    // The square's corners inside the sweep become points of the fan; otherwise the edge between
    // two neighbouring steps would cut them off.
    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 d = corner - radial.centre;
        // In a quarter fill one corner is the centre itself and has no direction.
        if (d.sqrMagnitude() < 1e-8f)
            continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // The corner's angle within the sweep's own turn, if it lies inside it.
        const float low = std::min(radial.from, radial.from + sweep);
        // atan2 gives -180 to 180, while a sweep may run past that, so the angle is moved into the
        // turn that starts at low. For a sweep from -90 to 90 the bottom left corner at -135
        // becomes 225 and is left out, while the corners at -45 and 45 are kept.
        while (angle < low)
            angle += 360.0f;
        while (angle > low + 360.0f)
            angle -= 360.0f;
        if (angle > low && angle < low + std::fabs(sweep))
            angles.push_back(angle);
    }
    // The corners were appended last and a clockwise sweep produces falling angles. The fan joins
    // neighbours, so the points must be in angular order.
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> points;
    std::vector<Vector2> uvs;
    for (float angle : angles) {
        const Vector2 p = LeaveSquare(radial.centre, angle);
        points.push_back(Across(corners, p.x, p.y));
        uvs.push_back(uvAt(p));
    }
    Polygon(points, uvs, Across(corners, radial.centre.x, radial.centre.y), uvAt(radial.centre), color, texture, clip);
}

// Cuts the area into a 3 x 3 grid along the sprite's borders and draws each slice as one stretched
// quad or as repeated tiles. The caller has made sure that the image has a sprite with a usable
// texture.
void CanvasDrawer::DrawSlices(const Image& image, const std::array<Vector3, 4>& corners, Rect uv, Color color,
    unsigned texture, const Clip& clip)
{
    // Too many tiles of a tiny sprite: the rest of the area is left as the last tiles leave it.
    constexpr int kMostTiles = 4096;
    const Sprite& sprite = *image.overrideSprite();
    const Rect area = image.rectTransform()->rect();
    if (area.width <= 0.0f || area.height <= 0.0f)
        return;
    const float perUnit = std::max(image.pixelsPerUnit(), 1e-4f);
    const Vector4 border = sprite.border(); // left, bottom, right, top, in sprite pixels
    const Rect& pixels = sprite.rect();
    // Borders in interface units, shrunk together when they do not fit.
    float left = border.x / perUnit, bottom = border.y / perUnit, right = border.z / perUnit, top = border.w / perUnit;
    // Borders of 30 + 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves a middle of
    // no width. The two axes shrink independently.
    const float fitX = left + right > area.width ? area.width / (left + right) : 1.0f;
    const float fitY = bottom + top > area.height ? area.height / (bottom + top) : 1.0f;
    left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;
    const float xs[4] = {0.0f, left, area.width - right, area.width};
    const float ys[4] = {0.0f, bottom, area.height - top, area.height};
    // The texture cuts use the full borders, not the shrunk ones, so a shrunk corner still shows
    // all of its picture, only smaller.
    const float us[4] = {uv.xMin(), uv.xMin() + uv.width * border.x / pixels.width,
        uv.xMax() - uv.width * border.z / pixels.width, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * border.y / pixels.height,
        uv.yMax() - uv.height * border.w / pixels.height, uv.yMax()};
    const bool tiled = image.type() == Image::Type::Tiled;
    // Counted over all nine slices together. Rows run from the bottom up, so the upper slices are
    // the first to go short when the limit is reached.
    int tiles = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x0 = xs[column], x1 = xs[column + 1], y0 = ys[row], y1 = ys[row + 1];
            // Passes over slices without extent, such as those of a zero border; the divisions by
            // stepX and stepY below rely on it.
            if (x1 - x0 <= 1e-4f || y1 - y0 <= 1e-4f)
                continue;
            // A tile is the slice at the sprite's own size; corners, and every slice of a sliced
            // image, are one stretched tile.
            const float sliceWidth = (us[column + 1] - us[column]) / uv.width * pixels.width / perUnit;
            const float sliceHeight = (vs[row + 1] - vs[row]) / uv.height * pixels.height / perUnit;
            // Only the middle column repeats along x and only the middle row along y, so edges
            // tile along their length and corners do not. A sprite 32 pixels wide with borders of
            // 8, at one pixel per unit, has a middle tile of 16; a middle area of 40 gets tiles of
            // 16, 16 and 8, the last showing half the slice.
            const float stepX = tiled && column == 1 && sliceWidth > 1e-4f ? sliceWidth : x1 - x0;
            const float stepY = tiled && row == 1 && sliceHeight > 1e-4f ? sliceHeight : y1 - y0;
            // The slack of 1e-4 keeps rounding from adding a sliver of a tile at the end.
            for (float y = y0; y < y1 - 1e-4f && tiles < kMostTiles; y += stepY) {
                for (float x = x0; x < x1 - 1e-4f && tiles < kMostTiles; x += stepX, ++tiles) {
                    const float xe = std::min(x + stepX, x1);
                    const float ye = std::min(y + stepY, y1);
                    // A tile cut by the slice's end shows only its share of the slice.
                    const float u0 = us[column];
                    const float u1 = u0 + (us[column + 1] - us[column]) * (xe - x) / stepX;
                    const float v0 = vs[row];
                    const float v1 = v0 + (vs[row + 1] - vs[row]) * (ye - y) / stepY;
                    const auto at = [&](float px, float py) { return Across(corners, px / area.width, py / area.height); };
                    const Vector2 quad[4] = {at(x, y), at(x, ye), at(xe, ye), at(xe, y)};
                    Quad(quad, Rect(u0, v0, u1 - u0, v1 - v0), color, texture, false, clip);
                }
            }
        }
    }
}

void CanvasDrawer::DrawRawImage(const RawImage& image, Color color, const Clip& clip)
{
    const RectTransform* rect = image.rectTransform();
    if (!rect)
        return;
    // A missing texture, or one without a GL name, leaves white, so the tint fills the rectangle.
    // The image's own UV rectangle is passed on unchanged.
    unsigned texture = m_resources.whiteTexture();
    if (image.texture())
        if (const unsigned name = m_resources.TextureFor(*image.texture()))
            texture = name;
    const auto corners = rect->GetWorldCorners();
    const Vector2 quad[4] = {Across(corners, 0, 0), Across(corners, 0, 1), Across(corners, 1, 1), Across(corners, 1, 0)};
    Quad(quad, image.uvRect(), color, texture, false, clip);
}

// Draws laid-out text by shaping runs of equal style and placing their glyph quads in the text's
// local space, which toWorld then carries to the screen. Only the masking mode narrows the clip to
// the text's own rectangle.
void CanvasDrawer::DrawText(const Text& text, Color color, const Clip& outer)
{
    const RectTransform* rect = text.rectTransform();
    if (!m_font || !rect || text.text().empty())
        return;
    const Clip clip = text.overflowMode() == TextOverflowModes::Masking ? ClipOf(*rect, outer) : outer;
    if (clip.width <= 0 || clip.height <= 0)
        return;
    const TextInfo& info = text.textInfo();
    const ParsedText& parsed = text.parsedText();
    const Matrix4x4 toWorld = rect->localToWorldMatrix();
    // Glyphs are rasterised at their size on screen and their pixel measures divided back into
    // local units. At font size 20 and scale 1.5 the glyphs are made at 30 pixels, and one 15
    // pixels wide takes 10 local units. A scale near zero counts as 1 to keep the divisions
    // finite.
    const float scale = std::fabs(rect->lossyScale().y) > 1e-6f ? std::fabs(rect->lossyScale().y) : 1.0f;
    const float descent = m_font->descentFraction() * text.fontSize();

    const auto drawRun = [&](const std::u32string& run, const TextCharacterStyle& style, float penX, float baseline) {
        // An explicit size in the style wins over the font size and its scale.
        const float size = style.size > 0.0f ? style.size : text.fontSize() * style.sizeScale;
        const int pixels = static_cast<int>(std::lround(size * scale));
        Color runColor = color;
        // A colour in the style replaces the tint's red, green and blue, but its alpha is still
        // multiplied by the tint's, so styled text fades with its group.
        if (style.hasColor)
            runColor = Color(style.color.r, style.color.g, style.color.b, style.color.a * color.a);
        // Glyphs without an area, such as blanks, take no quad; their advance is already part of
        // the positions of the others.
        for (const ShapedGlyph& glyph : m_font->Shape(run, pixels, style.bold)) {
            if (glyph.width <= 0.0f || glyph.height <= 0.0f)
                continue;
            const float x0 = penX + (glyph.x + glyph.left) / scale;
            const float y1 = baseline + (glyph.y + glyph.top) / scale;
            const float x1 = x0 + glyph.width / scale;
            const float y0 = y1 - glyph.height / scale;
            const auto at = [&toWorld](float x, float y) {
                const Vector3 p = toWorld.MultiplyPoint3x4(Vector3(x, y, 0.0f));
                return Vector2(p.x, p.y);
            };
            const Vector2 quad[4] = {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
            Quad(quad, Rect(glyph.u0, glyph.v0, glyph.u1 - glyph.u0, glyph.v1 - glyph.v0), runColor, m_font->texture(), true, clip);
        }
    };

    // Each shown line in runs of one style, each run shaped from where its first character sits.
    const auto& characters = info.characterInfo;
    // Index of the last character drawn on any line; the ellipsis goes behind it.
    int lastShown = -1;
    for (const TextLineInfo& line : info.lineInfo) {
        const float baseline = line.descender + descent;
        std::u32string run;
        TextCharacterStyle runStyle;
        float runX = 0.0f;
        const auto flush = [&] {
            if (!run.empty())
                drawRun(run, runStyle, runX, baseline);
            run.clear();
        };
        for (int i = line.firstCharacterIndex; i < line.firstCharacterIndex + line.characterCount; ++i) {
            const size_t at = static_cast<size_t>(i);
            if (at >= characters.size())
                break;
            const TextCharacterInfo& character = characters[at];
            // Hidden takes both a box without width and the invisible flag, so an invisible
            // character that has width stays in its run.
            const bool hidden = character.topRight.x <= character.bottomLeft.x && !character.isVisible;
            const char32_t c = character.character;
            if (hidden || c == U'\n' || c == kObjectReplacement) {
                // Whatever was collected must be drawn before the break; the next run then starts
                // from its own character's position.
                flush();
                if (c == kObjectReplacement && at < parsed.styles.size() && !hidden) {
                    lastShown = i;
                    DrawTextSprite(text, parsed.styles[at].sprite, character, color, clip);
                }
                continue;
            }
            lastShown = i;
            // A character beyond the parsed styles gets the default style.
            const TextCharacterStyle style = at < parsed.styles.size() ? parsed.styles[at] : TextCharacterStyle();
            // A change of style ends the run, since a run is shaped with a single size and weight:
            // "ab", bold "cd" and "e" make three runs.
            if (!run.empty() && !(style == runStyle))
                flush();
            if (run.empty()) {
                runStyle = style;
                // Taken from the layout and not from the end of the previous run, so small
                // differences in shaping do not add up along the line.
                runX = character.bottomLeft.x;
            }
            run.push_back(c);
        }
        flush();
    }
    if (info.overflowing && text.overflowMode() == TextOverflowModes::Ellipsis && lastShown >= 0 && !info.lineInfo.empty()) {
        const TextCharacterInfo& last = characters[static_cast<size_t>(lastShown)];
        // Placed at the right edge of the last character drawn, on the baseline of the last line,
        // in a default style and not in that of the character before it.
        drawRun(std::u32string(1, kEllipsis), TextCharacterStyle(), last.topRight.x, info.lineInfo.back().descender + descent);
    }
}

void CanvasDrawer::DrawTextSprite(const Text& text, int index, const TextCharacterInfo& character, Color color, const Clip& clip)
{
    const auto& sprites = text.spriteAsset();
    // An index outside the asset list or an empty entry draws nothing; the space in the line
    // remains.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size() || !sprites[static_cast<size_t>(index)])
        return;
    const Sprite& sprite = *sprites[static_cast<size_t>(index)];
    if (!sprite.texture() || sprite.rect().width <= 0.0f || sprite.rect().height <= 0.0f)
        return;
    const Texture2D& source = *sprite.texture();
    const unsigned name = m_resources.TextureFor(source);
    if (name == 0 || source.width() <= 0 || source.height() <= 0)
        return;
    // As large as the character's box allows, in the sprite's shape, centred in the box; the
    // text's tint applies only to its alpha, so the sprite keeps its own colours.
    const Vector2 low = character.bottomLeft;
    const Vector2 high = character.topRight;
    const float aspect = sprite.rect().width / sprite.rect().height;
    // Whichever of height and width is tighter decides. A sprite twice as wide as high in a box 20
    // wide and 30 high becomes 20 x 10, with 10 free above and below.
    const float height = std::min(high.y - low.y, (high.x - low.x) / aspect);
    const float width = height * aspect;
    const float x0 = (low.x + high.x - width) * 0.5f;
    const float y0 = (low.y + high.y - height) * 0.5f;
    // DrawText has already returned if the text has no rectTransform, so the pointer is not
    // checked again.
    const Matrix4x4 toWorld = text.rectTransform()->localToWorldMatrix();
    const auto at = [&toWorld](float x, float y) {
        const Vector3 p = toWorld.MultiplyPoint3x4(Vector3(x, y, 0.0f));
        return Vector2(p.x, p.y);
    };
    const Vector2 quad[4] = {at(x0, y0), at(x0, y0 + height), at(x0 + width, y0 + height), at(x0 + width, y0)};
    const Rect& r = sprite.rect();
    const float w = static_cast<float>(source.width());
    const float h = static_cast<float>(source.height());
    Quad(quad, Rect(r.x / w, r.y / h, r.width / w, r.height / h), Color(1, 1, 1, color.a), name, false, clip);
}

void CanvasDrawer::DrawCaret(const InputField& field, const Clip& clip)
{
    const Text* text = field.textComponent();
    if (!field.isFocused() || !text || !text->isActiveAndEnabled() || !text->rectTransform())
        return;
    // The caret shows in the first half of each period: at 12.3 seconds it is drawn, at 12.7 it is
    // not.
    if (std::fmod(static_cast<double>(Time::unscaledTime()), kCaretPeriod) >= kCaretPeriod / 2)
        return;
    const RectTransform& rect = *text->rectTransform();
    const TextInfo& info = text->textInfo();
    const int caret = field.caretPosition();
    const float lineHeight = TextMetrics::Current().LineHeight(text->fontSize());
    const Rect local = rect.rect();
    // Starts at the top left of the text's rectangle, which is where the caret stays when there
    // are neither characters nor lines.
    float x = local.xMin();
    float top = local.yMax();
    const auto& characters = info.characterInfo;
    // A caret at n stands behind character n - 1, so in "abc" position 3 is the right edge of the
    // c. Position 0, or one past the end of the layout, goes to the front of the first character
    // instead.
    if (caret > 0 && static_cast<size_t>(caret) <= characters.size()) {
        const TextCharacterInfo& before = characters[static_cast<size_t>(caret - 1)];
        x = before.topRight.x;
        top = before.topRight.y;
        // After a line break the caret belongs to the next line, so it takes the left edge of the
        // character that follows.
        if (before.character == U'\n' && static_cast<size_t>(caret) < characters.size()) {
            x = characters[static_cast<size_t>(caret)].bottomLeft.x;
            top = characters[static_cast<size_t>(caret)].topRight.y;
        }
    } else if (!characters.empty()) {
        x = characters.front().bottomLeft.x;
        top = characters.front().topRight.y;
    } else if (!info.lineInfo.empty()) {
        top = info.lineInfo.front().ascender;
    }
    const float scale = std::fabs(rect.lossyScale().x) > 1e-6f ? std::fabs(rect.lossyScale().x) : 1.0f;
    const Matrix4x4 toWorld = rect.localToWorldMatrix();
    const auto at = [&toWorld](float px, float py) {
        const Vector3 p = toWorld.MultiplyPoint3x4(Vector3(px, py, 0.0f));
        return Vector2(p.x, p.y);
    };
    // Dividing by the scale keeps the width at two screen pixels: at scale 2 the caret is one
    // local unit wide.
    const float x1 = x + kCaretPixels / scale;
    const Vector2 quad[4] = {at(x, top - lineHeight), at(x, top), at(x1, top), at(x1, top - lineHeight)};
    Quad(quad, Rect(0, 0, 1, 1), text->color(), m_resources.whiteTexture(), false, clip);
}

// Must run before vertices are added. Waiting vertices belong to the old texture, mode and clip,
// and Flush reads those from the members, so they are sent before the members change. Only
// neighbours in paint order share a batch, which keeps overlaps right.
void CanvasDrawer::Batch(unsigned texture, bool alphaOnly, const Clip& clip)
{
    if (!m_vertices.empty() && (texture != m_texture || alphaOnly != m_alphaOnly || !(clip == m_clip)))
        Flush();
    m_texture = texture;
    m_alphaOnly = alphaOnly;
    m_clip = clip;
}

// Corners run bottom left, top left, top right, bottom right, and the UVs are listed in the same
// order. The triangles 0-1-2 and 0-2-3 share the diagonal from bottom left to top right.
void CanvasDrawer::Quad(const Vector2 corners[4], Rect uv, Color color, unsigned texture, bool alphaOnly, const Clip& clip)
{
    Batch(texture, alphaOnly, clip);
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    for (int index : {0, 1, 2, 0, 2, 3})
        m_vertices.push_back({corners[index].x, corners[index].y, uvs[index].x, uvs[index].y, color.r, color.g, color.b, color.a});
}

// Joins the centre to each pair of neighbouring points, so n points give n - 1 triangles and the
// last point is not joined to the first. Both vectors must be equally long; fewer than two points
// draw nothing.
void CanvasDrawer::Polygon(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Vector2 centre, Vector2 centreUv,
    Color color, unsigned texture, const Clip& clip)
{
    Batch(texture, false, clip);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        m_vertices.push_back({centre.x, centre.y, centreUv.x, centreUv.y, color.r, color.g, color.b, color.a});
        m_vertices.push_back({points[i].x, points[i].y, uvs[i].x, uvs[i].y, color.r, color.g, color.b, color.a});
        m_vertices.push_back({points[i + 1].x, points[i + 1].y, uvs[i + 1].x, uvs[i + 1].y, color.r, color.g, color.b, color.a});
    }
}

// Sends the waiting vertices with the state that Batch stored. It relies on Draw having bound the
// program and the vertex array.
void CanvasDrawer::Flush()
{
    if (m_vertices.empty())
        return;
    glScissor(m_clip.x, m_clip.y, m_clip.width, m_clip.height);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    m_program->Set("u_alphaOnly", m_alphaOnly ? 1 : 0);
    // The array buffer binding is not part of the vertex array's state, so it has to be set for
    // the upload.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Gives the buffer new storage on each flush, so the size may differ from batch to batch.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    if (m_stats) {
        ++m_stats->drawCalls;
        m_stats->triangles += static_cast<int>(m_vertices.size() / 3);
    }
    // Empties the vector so the next batch starts fresh; its capacity stays for reuse.
    m_vertices.clear();
}

} // namespace engine::gl
