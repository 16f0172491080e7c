/*
 * Collect turns a template's meshes into instanced batches, Render draws them until Clear, and all
 * three work on one shared state that also records the materials created for the batches.
 * ChunkParent sorts positions into parent objects under a root that Clear destroys as well. Apart
 * from that state, LoadCells decodes a binary file into a dense grid, and DirectionTowardsKind10
 * searches such a grid; both find a cell through CellIndex.
 */
#include "world/MeshCombiner.h"

#include "world/TextConstantsProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/text/CompositeFormat.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace world {

namespace {

constexpr int HideAndDontSave = 61;
// One byte of kind and three 16-bit numbers: 1 + 3 * 2 = 7.
constexpr std::size_t RecordBytes = 7;
constexpr std::size_t RecordsPerBlock = 25;

// Reads the low byte first; the step through uint16_t lets the top bit become the sign, so the
// bytes 0C FE give 0xFE0C, which is -500. The caller must make sure that at + 1 is still inside
// the bytes.
std::int16_t ReadInt16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

} // namespace


void MeshCombiner::Render()
{
    State& state = *m_state;
    if (!state.drawing)
        return;
    for (const Batch& batch : state.batches) {
        // The batch's shared pointer can outlast the engine's mesh, so being non-null is not
        // enough and IsAlive is asked too.
        if (!batch.mesh || !batch.mesh->IsAlive() || batch.materials.empty())
            continue;
        for (std::size_t j = 0; j < batch.materials.size(); ++j) {
            if (!batch.materials[j])
                continue;
            // With 2,500 matrices the draws take 1,023, 1,023 and 454; a batch without matrices
            // draws nothing.
            for (std::size_t start = 0; start < batch.matrices.size(); start += MaxInstancesPerDraw) {
                // Each chunk is drawn straight from the batch's matrices: no staging copy.
                const std::size_t count = std::min<std::size_t>(MaxInstancesPerDraw, batch.matrices.size() - start);
                engine::Graphics::DrawMeshInstanced(batch.mesh, static_cast<int>(j), batch.materials[j],
                    std::span<const engine::Matrix4x4>(batch.matrices).subspan(start, count), static_cast<int>(count),
                    nullptr, engine::ShadowCastingMode::Off, true, 0);
            }
        }
    }
}

// Leaves the state as it was before the first Collect, so it can run again without effect and a
// new Collect can follow. OnDestroy calls it too.
void MeshCombiner::Clear()
{
    State& state = *m_state;
    state.drawing = false;
    state.batches.clear();
    state.instanceCount = 0;
    // The list holds only what CreateInstancedMaterial made, so the template's own materials are
    // not destroyed here.
    for (auto& material : state.createdMaterials) {
        if (material)
            engine::Object::DestroyImmediate(material.get());
    }
    state.createdMaterials.clear();
    if (state.extraObject)
        engine::Object::Destroy(*state.extraObject);
    if (state.chunkRoot)
        engine::Object::Destroy(*state.chunkRoot);
    state.extraObject = nullptr;
    state.chunkRoot = nullptr;
}

// Adds to the batches already present, so several templates can be collected one after another;
// call Clear first to start afresh. Later changes to the template's transforms do not reach the
// matrices, which are computed here once.
void MeshCombiner::Collect(const engine::GameObject& templateObject, const std::vector<engine::Matrix4x4>& placements)
{
    State& state = *m_state;
    const engine::Matrix4x4 toTemplate = templateObject.transform().worldToLocalMatrix();
    for (engine::MeshFilter* filter : templateObject.GetComponentsInChildren<engine::MeshFilter>(true)) {
        auto* renderer = filter->GetComponent<engine::MeshRenderer>();
        if (!filter->sharedMesh() || !renderer)
            continue;
        // The mesh's pose relative to the template's root, which takes out where the template
        // itself stands: a child 2 units above the root ends up 2 units above each unrotated,
        // unscaled placement.
        const engine::Matrix4x4 relative = toTemplate * filter->transform().localToWorldMatrix();
        Batch batch;
        batch.mesh = filter->sharedMesh();
        for (const engine::Matrix4x4& placement : placements)
            batch.matrices.push_back(placement * relative);
        // A null material stays in the list as null, because Render uses the list position as the
        // sub-mesh index; dropping it would shift the later materials onto the wrong sub-meshes.
        for (const auto& material : renderer->sharedMaterials())
            batch.materials.push_back(material ? CreateInstancedMaterial(*material) : nullptr);
        // Counts one instance per mesh and placement: a template with 2 drawable meshes and 100
        // placements adds 200.
        state.instanceCount += static_cast<int>(batch.matrices.size());
        state.batches.push_back(std::move(batch));
    }
    state.drawing = true;
}

// When the instanced shader is found, the new material starts from that shader and takes over just
// the main texture, the colour and the second texture; other settings of the source are not
// carried over. When it is not found, the whole source is copied and the copies below repeat
// values it already has.
std::shared_ptr<engine::Material> MeshCombiner::CreateInstancedMaterial(const engine::Material& source)
{
    std::shared_ptr<engine::Material> material;
    if (auto shader = engine::Shader::Find(TextConstants::InstancedShaderName))
        material = std::make_shared<engine::Material>(shader);
    else
        material = std::make_shared<engine::Material>(source);
    if (source.HasProperty(TextConstants::MainTextureProperty))
        material->SetTexture(TextConstants::MainTextureProperty, source.GetTexture(TextConstants::MainTextureProperty));
    if (source.HasProperty(TextConstants::ColorProperty) && material->HasProperty(TextConstants::ColorProperty))
        material->SetColor(TextConstants::ColorProperty, source.GetColor(TextConstants::ColorProperty));
    if (source.HasProperty(TextConstants::SecondTextureProperty) && material->HasProperty(TextConstants::SecondTextureProperty))
        material->SetTexture(TextConstants::SecondTextureProperty, source.GetTexture(TextConstants::SecondTextureProperty));
    material->SetEnableInstancing(true);
    material->SetHideFlags(HideAndDontSave);
    // Recorded so that Clear can destroy it; the batch shares ownership of the same material.
    m_state->createdMaterials.push_back(material);
    return material;
}

// Returns the parent for the 50-unit square that holds the position, creating it on first use. The
// caller keeps the map, while the root belongs to the state and is shared by every map passed in.
engine::Transform& MeshCombiner::ChunkParent(std::map<int, engine::Ref<engine::Transform>>& chunks, engine::Vector2Int position)
{
    State& state = *m_state;
    if (!state.chunkRoot) {
        engine::GameObject& root = engine::GameObject::Create(std::string(TextConstants::ChunkRootName), &transform());
        state.chunkRoot = root;
    }
    // The shift by 500 makes the map's lowest edge 0: x from -500 to -451 gives 0, x = 0 gives 10
    // and x = 499 gives 19.
    const int fx = engine::Mathf::FloorToInt(static_cast<float>(position.x + 500) / 50.0f);
    const int fz = engine::Mathf::FloorToInt(static_cast<float>(position.y + 500) / 50.0f);
    // Keys stay distinct as long as fz is within 0 to 999, and on the map it is 0 to 19; fx = 10
    // and fz = 3 give 10003.
    const int key = fz + fx * 1000;
    // An entry whose reference is empty counts as missing and is overwritten with a new chunk
    // below.
    if (auto found = chunks.find(key); found != chunks.end() && found->second)
        return *found->second;
    engine::GameObject& chunk = engine::GameObject::Create(
        foundation::CompositeFormat::Format(TextConstants::ChunkNameFormat, { std::to_string(fx), std::to_string(fz) }),
        &state.chunkRoot->transform());
    chunks[key] = chunk.transform();
    return chunk.transform();
}

void MeshCombiner::DisableColliders(engine::GameObject& object)
{
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
}

// Cell (-500, -500) gives 0 and (499, 499) gives 999,999. Without the range check (500, 0) would
// give 501,000, the index of (-500, 1).
std::optional<std::size_t> MeshCombiner::CellIndex(int x, int y)
{
    if (x < MapMin || x > MapMax || y < MapMin || y > MapMax)
        return std::nullopt;
    return static_cast<std::size_t>(x - MapMin) + static_cast<std::size_t>(y - MapMin) * MapSide;
}

std::unique_ptr<std::vector<MeshCombiner::CellRecord>> MeshCombiner::LoadCells()
{
    const auto path = engine::Application::dataPath() / std::string(TextConstants::CellFilePath);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Debug::LogError(std::string(TextConstants::CellFileMissing) + path.string());
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadCells(bytes);
}

std::unique_ptr<std::vector<MeshCombiner::CellRecord>> MeshCombiner::LoadCells(std::span<const std::uint8_t> bytes)
{
    // A block is 4 + 25 * 7 = 179 bytes, so a file with two blocks has 4 + 2 * 179 = 362 bytes.
    constexpr std::size_t blockBytes = 4 + RecordsPerBlock * RecordBytes;
    // This check is what lets the loop below read whole blocks without testing each read. A header
    // alone passes and yields a grid of default cells.
    if (bytes.size() < 4 || (bytes.size() - 4) % blockBytes != 0) {
        engine::Debug::LogError(std::string(TextConstants::CellFileTruncated) + std::to_string(bytes.size()));
        return nullptr;
    }
    // Cells that no record names keep the default, with kind, x, y and value all 0, so x and y
    // match the cell's place only where a record was stored.
    auto cells = std::make_unique<std::vector<CellRecord>>(static_cast<std::size_t>(MapSide) * MapSide);
    std::size_t at = 4; // the header's two numbers
    while (at < bytes.size()) {
        at += 4; // the block's two numbers
        for (std::size_t r = 0; r < RecordsPerBlock; ++r, at += RecordBytes) {
            const CellRecord record { bytes[at], ReadInt16(bytes, at + 1), ReadInt16(bytes, at + 3), ReadInt16(bytes, at + 5) };
            // Each axis is checked on its own: a record off the map never lands on another cell.
            const auto index = CellIndex(record.x, record.y);
            if (!index) {
                engine::Debug::LogError(foundation::CompositeFormat::Format(
                    TextConstants::CellFileOutOfRange, { std::to_string(record.x), std::to_string(record.y) }));
                // Drops just this record; the loop header still moves on by 7 bytes. Of two
                // records for the same cell, the later one wins.
                continue;
            }
            (*cells)[*index] = record;
        }
    }
    return cells;
}

// Adds up the offsets to the matching cells in the smallest square that has one, up to 3 cells
// away, and returns the unit vector. Matches at (1, 0) and (1, 1) sum to (2, 1), about (0.89,
// 0.45). With no match the given angle in degrees decides.
engine::Vector2 MeshCombiner::DirectionTowardsKind10(const std::vector<CellRecord>& cells, engine::Vector2Int cell, std::int16_t angle)
{
    for (int ring = 1; ring <= 3; ++ring) {
        engine::Vector2 sum;
        int found = 0;
        // Scans the whole square, not just its rim; the inner cells cannot match here, since a
        // match there would have returned in an earlier pass.
        for (int k = -ring; k <= ring; ++k) {
            for (int l = -ring; l <= ring; ++l) {
                if (k == 0 && l == 0)
                    continue;
                const auto index = CellIndex(cell.x + k, cell.y + l);
                // The second test covers a vector shorter than the full map.
                if (!index || *index >= cells.size())
                    continue;
                if (cells[*index].kind == DirectionKind) {
                    sum += engine::Vector2(static_cast<float>(k), static_cast<float>(l));
                    ++found;
                }
            }
        }
        if (found > 0)
            return sum.normalized();
    }
    // The angle runs from the y axis towards x: 0 gives (0, 1) and 90 gives about (1, 0).
    const float radians = static_cast<float>(angle) * 0.017453292f;
    return { std::sin(radians), std::cos(radians) };
}

} // namespace world
