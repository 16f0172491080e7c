#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
} // namespace engine

namespace world {

// Draws many copies of the same prop meshes with GPU instancing instead of one scene object per
// copy: a template and its placements become one batch per mesh, drawn every frame in chunks of
// at most 1,023 instances. Beside drawing: chunk parents by 50-unit squares, switching a
// template's colliders off, the map's prop cell file, and the direction from a cell towards
// nearby cells of kind 10.
class MeshCombiner : public engine::Behaviour {
public:
    static constexpr int MaxInstancesPerDraw = 1023;
    static constexpr int MapSide = 1000;
    static constexpr int MapMin = -500;
    static constexpr int MapMax = 499;
    static constexpr std::uint8_t DirectionKind = 10;

    struct CellRecord {
        std::uint8_t kind = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t value = 0;
    };

    struct Batch {
        std::shared_ptr<engine::Mesh> mesh;
        // One per sub-mesh; a null one skips its sub-mesh.
        std::vector<std::shared_ptr<engine::Material>> materials;
        std::vector<engine::Matrix4x4> matrices;
    };

    bool flag1 = true;
    bool flag2 = true;

    MeshCombiner() = default;

    void Update() override { Render(); }
    void OnDestroy() override { Clear(); }

    void Render();
    void Clear();
    void Collect(const engine::GameObject& templateObject, const std::vector<engine::Matrix4x4>& placements);
    std::shared_ptr<engine::Material> CreateInstancedMaterial(const engine::Material& source);
    engine::Transform& ChunkParent(std::map<int, engine::Ref<engine::Transform>>& chunks, engine::Vector2Int position);
    static void DisableColliders(engine::GameObject& object);
    // The cell file under the data path, 1,000,000 cells by (x + 500) + (y + 500) * 1000; null
    // (logged) when there is no file.
    static std::unique_ptr<std::vector<CellRecord>> LoadCells();
    static std::unique_ptr<std::vector<CellRecord>> LoadCells(std::span<const std::uint8_t> bytes);
    static engine::Vector2 DirectionTowardsKind10(const std::vector<CellRecord>& cells, engine::Vector2Int cell, std::int16_t angle);
    static std::optional<std::size_t> CellIndex(int x, int y);

    const std::vector<Batch>& Batches() const { return m_state->batches; }
    bool IsDrawing() const { return m_state->drawing; }

private:
    struct State {
        std::vector<Batch> batches;
        std::vector<std::shared_ptr<engine::Material>> createdMaterials;
        engine::Ref<engine::GameObject> chunkRoot;
        engine::Ref<engine::GameObject> extraObject;
        bool drawing = false;
        int instanceCount = 0;
    };

    engine::Transient<State> m_state;
};

} // namespace world
