#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Mesh;

// One recorded DrawMeshInstanced call: what a renderer would draw this frame.
struct InstancedDraw {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    std::shared_ptr<Material> material;
    std::vector<Matrix4x4> matrices;
    std::optional<MaterialPropertyBlock> properties;
    ShadowCastingMode castShadows = ShadowCastingMode::On;
    bool receiveShadows = true;
    int layer = 0;
};

// Immediate draw requests. Without a GPU renderer each accepted call is recorded in the frame's
// draw list. The list holds the draws of the current frame: while a Player runs it is emptied as
// each frame begins (its input step), so after Step() it shows what that frame drew.
class Graphics {
public:
    static constexpr int kMaxInstancesPerDraw = 1023;

    // Draws `count` copies of one sub-mesh (all of `matrices` when count is negative). Refused
    // with a logged error, and false, for a missing or destroyed mesh or material, a sub-mesh
    // that does not exist, a material without instancing enabled, a count above the matrices
    // given or above kMaxInstancesPerDraw, or a layer outside 0..31. A count of 0 draws nothing.
    static bool DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int subMeshIndex,
        const std::shared_ptr<Material>& material, std::span<const Matrix4x4> matrices, int count = -1,
        const MaterialPropertyBlock* properties = nullptr, ShadowCastingMode castShadows = ShadowCastingMode::On,
        bool receiveShadows = true, int layer = 0);

    static const std::vector<InstancedDraw>& instancedDraws();
    static void ClearDrawList();
};

} // namespace engine
