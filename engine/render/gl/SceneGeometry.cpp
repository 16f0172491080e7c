/*
 * Turns lines, particles and text into triangle meshes on the CPU. Each builder gathers its
 * vertices and indices in a Geometry, whose vertex streams grow together so that an index means
 * the same vertex in each, and then moves them into the caller's mesh in place of what it held.
 * Lines and particles can depend on the view passed in, so a mesh made for one camera may not suit
 * another; text takes no view.
 */
#include "engine/render/gl/SceneGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <vector>

namespace engine::gl {
namespace {

// The font size of a text mesh that asks for the font's own.
constexpr int kDefaultFontSize = 16;
// Lines are this many font sizes apart at a line spacing of 1.
constexpr float kLineHeight = 1.17f;

struct Geometry {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void Quad(const Vector3 (&corners)[4], Vector2 uvLow, Vector2 uvHigh, Color color, Vector3 normal)
    {
        // Taken before the corners go in, so the indices point at these four: the second quad has
        // base 4 and triangles 4 5 6 and 4 6 7.
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& corner : corners)
            vertices.push_back(corner);
        uv.insert(uv.end(), {uvLow, {uvLow.x, uvHigh.y}, uvHigh, {uvHigh.x, uvLow.y}});
        normals.insert(normals.end(), 4, normal);
        colors.insert(colors.end(), 4, color);
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    void Into(Mesh& mesh)
    {
        mesh.Clear();
        if (vertices.empty())
            return;
        (void)mesh.SetVertices(std::move(vertices));
        (void)mesh.SetNormals(std::move(normals));
        (void)mesh.SetUV(std::move(uv));
        (void)mesh.SetColors(std::move(colors));
        (void)mesh.SetTriangles(std::move(triangles));
    }
};

} // namespace

void BuildLine(const LineRenderer& line, const ViewBasis& view, Mesh& mesh)
{
    Geometry geometry;
    std::vector<Vector3> points = line.positions();
    if (!line.useWorldSpace())
        for (Vector3& point : points)
            point = line.transform().TransformPoint(point);
    // The first point is repeated to close the loop: 4 points become 5, and the copy has t = 1,
    // with the end width and colour.
    if (line.loop() && points.size() > 2)
        points.push_back(points.front());
    const size_t count = points.size();
    if (count < 2) {
        geometry.Into(mesh);
        return;
    }
    const Vector3 across = line.transform().forward();
    for (size_t i = 0; i < count; ++i) {
        // Goes by the point's index, not by distance: 5 points have t 0, 0.25, 0.5, 0.75 and 1
        // however they are spaced. The count is at least 2 here, so the divisor is not 0.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // From the previous point to the next, clamped at both ends, so the two segments meeting
        // at an inner point share one edge.
        const Vector3 along = points[std::min(i + 1, count - 1)] - points[i > 0 ? i - 1 : 0];
        const Vector3 facing = line.alignment() == LineAlignment::View ? points[i] - view.eye : across;
        Vector3 side = Vector3::Cross(along, facing).normalized();
        // A unit vector has squared length 1; a value under 0.5 means the cross product gave no
        // direction, as when the strip runs straight at the eye or its neighbouring points
        // coincide.
        if (side.sqrMagnitude() < 0.5f)
            side = view.right;
        const float width = (line.startWidth() + (line.endWidth() - line.startWidth()) * t) * line.widthMultiplier();
        const Color color = Color::Lerp(line.startColor(), line.endColor(), t);
        const Vector3 normal = (facing * -1.0f).normalized();
        geometry.vertices.insert(geometry.vertices.end(), {points[i] - side * (width * 0.5f), points[i] + side * (width * 0.5f)});
        geometry.normals.insert(geometry.normals.end(), 2, normal);
        geometry.uv.insert(geometry.uv.end(), {Vector2(t, 0.0f), Vector2(t, 1.0f)});
        geometry.colors.insert(geometry.colors.end(), 2, color);
        if (i + 1 < count) {
            // Two vertices per point, so point 1 starts at vertex 2 and its segment is 2 3 5 and 2
            // 5 4. The last point starts no segment.
            const int base = static_cast<int>(2 * i);
            geometry.triangles.insert(geometry.triangles.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
        }
    }
    geometry.Into(mesh);
}

void BuildParticles(const ParticleSystem& system, const ParticleSystemRenderer& renderer, const ViewBasis& view, Mesh& mesh)
{
    Geometry geometry;
    const Transform& space = system.transform();
    Vector3 right = view.right;
    Vector3 up = view.up;
    Vector3 normal = view.forward * -1.0f;
    if (renderer.renderMode() == ParticleSystemRenderMode::HorizontalBillboard) {
        right = Vector3::right();
        up = Vector3::forward();
        normal = Vector3::up();
    } else if (renderer.renderMode() == ParticleSystemRenderMode::VerticalBillboard) {
        up = Vector3::up();
        // With the view along z, (0, 1, 0) x (0, 0, 1) gives right (1, 0, 0), and the normal below
        // comes out as (0, 0, -1), towards the viewer. Looking straight up or down the product
        // vanishes, and the camera's own right is used.
        right = Vector3::Cross(up, view.forward).normalized();
        if (right.sqrMagnitude() < 0.5f)
            right = view.right;
        normal = Vector3::Cross(right, up) * -1.0f;
    }
    for (const ParticleSystem::Particle& particle : system.GetParticles()) {
        // Only the centre goes through the transform, so the object's scale spreads the particles
        // apart without changing the size of their quads.
        const Vector3 centre = space.TransformPoint(particle.position);
        const Vector3 r = right * (particle.size * 0.5f);
        const Vector3 u = up * (particle.size * 0.5f);
        const Vector3 corners[4] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
        geometry.Quad(corners, {0.0f, 0.0f}, {1.0f, 1.0f}, particle.color, normal);
    }
    geometry.Into(mesh);
}

void BuildTextMesh(const TextMesh& text, FontAtlas& font, Mesh& mesh)
{
    Geometry geometry;
    const int pixels = text.fontSize() > 0 ? text.fontSize() : kDefaultFontSize;
    const float unit = text.characterSize();
    const float lineStep = kLineHeight * static_cast<float>(pixels) * text.lineSpacing() * unit;
    const std::u32string all = Utf8::Decode(text.text());

    struct Line {
        std::vector<ShapedGlyph> glyphs;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    // The test is <= so that empty text still gives one empty line and "a\n" gives two, the last
    // one empty; each counts towards the block's height.
    for (size_t start = 0; start <= all.size();) {
        const size_t end = std::min(all.find(U'\n', start), all.size());
        Line line;
        line.glyphs = font.Shape(all.substr(start, end - start), pixels, false);
        for (const ShapedGlyph& glyph : line.glyphs)
            line.width = std::max(line.width, (glyph.x + glyph.advance) * unit);
        lines.push_back(std::move(line));
        start = end + 1;
    }
    float blockWidth = 0.0f;
    for (const Line& line : lines)
        blockWidth = std::max(blockWidth, line.width);
    const float blockHeight = lineStep * static_cast<float>(lines.size());
    // Relies on the enum running row by row from the upper left: 5 gives column 1 and row 0.5, the
    // right end of the middle row.
    const int anchor = static_cast<int>(text.anchor());
    const float column = static_cast<float>(anchor % 3) * 0.5f; // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(anchor / 3) * 0.5f; // 0 upper, 0.5 middle, 1 lower
    const float left = -blockWidth * column;
    // With y up, an upper anchor puts the block's top at 0, and a lower one puts it at
    // blockHeight, which leaves the bottom at 0.
    const float top = blockHeight * row;
    const float descent = font.descentFraction() * static_cast<float>(pixels) * unit;
    const float shift = text.alignment() == TextAlignment::Center ? 0.5f : text.alignment() == TextAlignment::Right ? 1.0f : 0.0f;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const float x = left + (blockWidth - line.width) * shift;
        // Each line has a band lineStep high, and its baseline lies descent above the bottom of
        // that band. With top 0 and a step of 18.72, the second band ends at -37.44.
        const float baseline = top - lineStep * static_cast<float>(index + 1) + descent;
        for (const ShapedGlyph& glyph : line.glyphs) {
            // Glyphs without area, such as spaces, need no quad; their advance was already counted
            // in the line's width.
            if (glyph.width <= 0.0f || glyph.height <= 0.0f)
                continue;
            const float x0 = x + (glyph.x + glyph.left) * unit;
            const float y1 = baseline + (glyph.y + glyph.top) * unit;
            const float x1 = x0 + glyph.width * unit;
            const float y0 = y1 - glyph.height * unit;
            const Vector3 corners[4] = {{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}};
            geometry.Quad(corners, {glyph.u0, glyph.v0}, {glyph.u1, glyph.v1}, text.color(), {0.0f, 0.0f, -1.0f});
        }
    }
    geometry.Into(mesh);
}

} // namespace engine::gl
