#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class Mesh;
class ParticleSystem;
class ParticleSystemRenderer;
class TextMesh;
} // namespace engine

namespace engine::gl {

class FontAtlas;

// The directions of a camera's view that camera-facing geometry is built against.
struct ViewBasis {
    Vector3 eye;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
};

// Geometry made each frame for the renderers that have no mesh of their own. Each fills `mesh`
// (cleared first) and leaves it empty when there is nothing to draw.

// A strip along the line's points in world space, as wide as the width at each point (start to
// end, times the multiplier), turned to the camera (View) or lying across the object's z axis
// (TransformZ), coloured from the start to the end colour; u runs 0 to 1 along the line.
void BuildLine(const LineRenderer& line, const ViewBasis& view, Mesh& mesh);
// One quad per live particle in world space, facing the camera (Billboard, Stretch, Mesh), lying
// flat (HorizontalBillboard) or standing upright towards it (VerticalBillboard).
void BuildParticles(const ParticleSystem& system, const ParticleSystemRenderer& renderer, const ViewBasis& view, Mesh& mesh);
// The text's glyphs in the object's own x-y plane (y up), one world unit per font pixel times
// the character size, lines aligned and the block placed by its anchor. The glyphs' texture is
// the atlas's, whose single channel is the coverage.
void BuildTextMesh(const TextMesh& text, FontAtlas& font, Mesh& mesh);

} // namespace engine::gl
