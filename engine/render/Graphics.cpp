#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <string>

namespace engine {
namespace {

std::vector<InstancedDraw>& DrawList()
{
    static std::vector<InstancedDraw> draws;
    return draws;
}

// The clearing hook dies with the Player that holds it (its subscription then reads as gone),
// so a later Player, even one at the same address, gets its own.
Subscription& FrameHook()
{
    static Subscription hook;
    return hook;
}

void EnsureFrameHook()
{
    Player* player = Player::TryCurrent();
    if (!player || FrameHook().Subscribed())
        return;
    FrameHook() = player->AddHook(FramePhase::Input, [] { Graphics::ClearDrawList(); });
}

bool Refuse(const std::string& reason)
{
    Debug::LogError("Graphics.DrawMeshInstanced: " + reason);
    return false;
}

} // namespace

bool Graphics::DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int subMeshIndex,
    const std::shared_ptr<Material>& material, std::span<const Matrix4x4> matrices, int count,
    const MaterialPropertyBlock* properties, ShadowCastingMode castShadows, bool receiveShadows, int layer)
{
    if (!mesh || !mesh->IsAlive())
        return Refuse("no mesh");
    if (!material || !material->IsAlive())
        return Refuse("no material");
    if (subMeshIndex < 0 || subMeshIndex >= mesh->subMeshCount())
        return Refuse("sub-mesh " + std::to_string(subMeshIndex) + " does not exist in '" + mesh->name() + "'");
    if (!material->enableInstancing())
        return Refuse("material '" + material->name() + "' does not enable instancing");
    const size_t instances = count < 0 ? matrices.size() : static_cast<size_t>(count);
    if (instances > matrices.size())
        return Refuse(std::to_string(instances) + " instances asked for but " + std::to_string(matrices.size()) + " matrices given");
    if (instances > static_cast<size_t>(kMaxInstancesPerDraw))
        return Refuse(std::to_string(instances) + " instances exceed the " + std::to_string(kMaxInstancesPerDraw) + " of one call");
    if (layer < 0 || layer > 31)
        return Refuse("layer " + std::to_string(layer) + " is outside 0..31");
    if (instances == 0)
        return true;

    EnsureFrameHook();
    InstancedDraw draw;
    draw.mesh = mesh;
    draw.subMeshIndex = subMeshIndex;
    draw.material = material;
    draw.matrices.assign(matrices.begin(), matrices.begin() + static_cast<std::ptrdiff_t>(instances));
    if (properties)
        draw.properties = *properties;
    draw.castShadows = castShadows;
    draw.receiveShadows = receiveShadows;
    draw.layer = layer;
    DrawList().push_back(std::move(draw));
    return true;
}

const std::vector<InstancedDraw>& Graphics::instancedDraws() { return DrawList(); }

void Graphics::ClearDrawList() { DrawList().clear(); }

} // namespace engine
