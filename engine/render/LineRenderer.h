#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

enum class LineAlignment { View, TransformZ };
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

// A polyline through points, in world space or in the object's space, with a width and colour
// that run from its start to its end.
class LineRenderer : public Renderer {
public:
    LineRenderer();
    ~LineRenderer() override;

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Keeps the first points; new ones start at zero. A negative count is refused.
    void SetPositionCount(int count);
    const std::vector<Vector3>& positions() const { return m_positions; }
    // Also sets the count.
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    // An index outside the points is refused with a logged error (GetPosition gives zero).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);

    float startWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    float widthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_widthMultiplier = multiplier; }
    Color startColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    Color endColor() const { return m_endColor; }
    void SetEndColor(Color color) { m_endColor = color; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    // Joins the last point back to the first.
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    LineAlignment alignment() const { return m_alignment; }
    void SetAlignment(LineAlignment alignment) { m_alignment = alignment; }
    LineTextureMode textureMode() const { return m_textureMode; }
    void SetTextureMode(LineTextureMode mode) { m_textureMode = mode; }
    // Negative counts are stored as zero.
    int numCornerVertices() const { return m_numCornerVertices; }
    void SetNumCornerVertices(int count) { m_numCornerVertices = count > 0 ? count : 0; }
    int numCapVertices() const { return m_numCapVertices; }
    void SetNumCapVertices(int count) { m_numCapVertices = count > 0 ? count : 0; }

    // The box around the points, grown by the widest width.
    Bounds localBounds() const override;
    Bounds bounds() const override;

private:
    bool CheckIndex(int index) const;

    std::vector<Vector3> m_positions;
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    float m_widthMultiplier = 1.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
    LineAlignment m_alignment = LineAlignment::View;
    LineTextureMode m_textureMode = LineTextureMode::Stretch;
    int m_numCornerVertices = 0;
    int m_numCapVertices = 0;
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

} // namespace engine
