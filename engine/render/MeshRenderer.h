#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object, one material per sub-mesh.
class MeshRenderer : public Renderer {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    // The filter's mesh bounds; a zero box without a filter or a live mesh.
    Bounds localBounds() const override;
};

} // namespace engine
