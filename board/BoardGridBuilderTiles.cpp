// The look of the board's tiles: materials, clipping, highlights and the procedural decorations.
#include "board/BoardGridBuilder.h"

#include "board/BoardCell.h"
#include "board/BoxFootprintMath.h"
#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"

#include "foundation/text/CompositeFormat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"

#include "board/BoardLayout.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace board {

namespace {

// Finds and swaps the materials on board tiles, tints cells, hides tiles under clip boxes, merges
// tiles into larger meshes, and builds flat hexagons, rings and line outlines around cells.
// Persistent results live in the shared build state: renderers per cell, lazily made meshes and
// materials, and the combined objects. Tiles are addressed by their index in that state's tile
// list, and a chosen index takes the inside material while the rest take an outside one. Each pass
// over the tiles first clears the combined meshes, then sets which tiles are active. Decorations
// are modelled in the XY plane at unit radius, then scaled and laid flat by their transforms.
constexpr int MaxClipBoxes = 8;
constexpr int HideAndDontSave = 61;
constexpr engine::Color DefaultClipColour { 0.87f, 0.72f, 0.53f, 1.0f };
// Neighbouring hexagons whose centres are s apart have a centre-to-corner radius of s / sqrt(3),
// so a spacing of 1.7320508 gives a radius of 1.
constexpr float SqrtThree = 1.7320508f;

bool IsParticleRenderer(const engine::Renderer* renderer)
{
    return dynamic_cast<const engine::ParticleSystemRenderer*>(renderer) != nullptr;
}

// The colour a material shows: its base colour, else its colour, else the default.
engine::Color MaterialColour(const engine::Material* material, engine::Color fallback)
{
    if (!material)
        return fallback;
    if (material->HasProperty(TextConstants::BaseColorPropertyName))
        return material->GetColor(TextConstants::BaseColorPropertyName);
    if (material->HasProperty(TextConstants::ColorPropertyName))
        return material->GetColor(TextConstants::ColorPropertyName);
    return fallback;
}

// The points lie in the XY plane, so whatever is built from them needs a -90 degree turn about X
// to lie flat on the board. 0 degrees gives (1, 0, 0) and 90 degrees gives (0, 1, 0), up to
// rounding.
engine::Vector3 UnitCircle(float degrees)
{
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return { std::cos(radians), std::sin(radians), 0.0f };
}

void PlainRendering(engine::Renderer& renderer)
{
    renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer.SetReceiveShadows(false);
    renderer.SetAllowOcclusionWhenDynamic(false);
}

// Either both pointers are set or both are null, so callers test just one of them.
struct TileMesh {
    engine::MeshFilter* filter = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

// The first mesh filter and mesh renderer of a tile, inactive ones included, with a mesh and a
// material.
TileMesh GetTileMesh(const engine::GameObject& tile)
{
    TileMesh found;
    found.filter = tile.GetComponentInChildren<engine::MeshFilter>(true);
    found.renderer = tile.GetComponentInChildren<engine::MeshRenderer>(true);
    // A partial find counts as none, which lets callers use the mesh and the material without
    // further null checks.
    if (!found.filter || !found.renderer || !found.filter->sharedMesh() || !found.renderer->sharedMaterial())
        return {};
    return found;
}

} // namespace

// Without a configured material, this falls back to whatever the first usable tile is wearing now.
// Since that answer changes once tiles are repainted, the tile passes fetch their materials before
// they touch any tile.
std::shared_ptr<engine::Material> BoardGridBuilder::GetInsideMaterial() const
{
    if (insideMaterial)
        return insideMaterial;
    for (const PlacedObjectRecord& tile : m_state->tiles) {
        if (!tile.gameObject)
            continue;
        if (const TileMesh mesh = GetTileMesh(*tile.gameObject); mesh.renderer)
            return mesh.renderer->sharedMaterial();
    }
    // Reached when no tile has both a mesh and a material. Callers must cope with null;
    // SetRendererMaterial, for one, then leaves the object as it was.
    return nullptr;
}

std::shared_ptr<engine::Material> BoardGridBuilder::GetOutsideMaterial() const
{
    return outsideMaterial ? outsideMaterial : GetInsideMaterial();
}

// Repaints every non-particle renderer under the object, inactive children included. A null
// material means no change rather than clearing the old one.
void BoardGridBuilder::SetRendererMaterial(engine::GameObject* object, const std::shared_ptr<engine::Material>& material)
{
    if (!object || !object->IsAlive() || !material)
        return;
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        if (IsParticleRenderer(renderer))
            continue;
        renderer->SetSharedMaterial(material);
        // A property block overrides the material's own values, so a highlight left by
        // SetRendererColour would hide the new material's colour if it stayed.
        renderer->SetPropertyBlock(nullptr);
    }
}

// Fills the lookup that SetCellColour and ResetHighlights use to reach a cell's own renderers.
// Recording the same cell again replaces its list.
void BoardGridBuilder::RecordTileRenderers(engine::Vector2Int cell, engine::GameObject* tile)
{
    if (!tile || !tile->IsAlive())
        return;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    for (engine::Renderer* renderer : tile->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!IsParticleRenderer(renderer))
            renderers.emplace_back(renderer);
    }
    // An empty list is never stored, because a wholly empty map is what tells ResetHighlights to
    // work on overlays instead of tiles.
    if (!renderers.empty())
        m_state->tileRenderers[cell] = std::move(renderers);
}

void BoardGridBuilder::CacheBaseColour()
{
    m_state->baseColourCached = false;
    // White stands in when there is no inside material or it has neither colour property.
    m_state->baseColour = MaterialColour(GetInsideMaterial().get(), engine::Color::white());
    m_state->baseColourCached = true;
}

// One block is created on first use and reused for every renderer, so its contents are valid only
// until the next call that fills it.
engine::MaterialPropertyBlock& BoardGridBuilder::PropertyBlock()
{
    if (!m_state->propertyBlock)
        m_state->propertyBlock.emplace();
    return *m_state->propertyBlock;
}

void BoardGridBuilder::SetRendererColour(engine::Renderer& renderer, engine::Color colour)
{
    engine::MaterialPropertyBlock& block = PropertyBlock();
    // The renderer's current block is loaded first, so its other overrides survive and values left
    // over from the previous renderer do not leak into this one.
    renderer.GetPropertyBlock(block);
    // Both property names are written so the tint works whichever of the two the shader reads.
    block.SetColor(TextConstants::ColorPropertyName, colour);
    block.SetColor(TextConstants::BaseColorPropertyName, colour);
    renderer.SetPropertyBlock(&block);
}

// Undoes SetCellColour in one of two ways. With no recorded tile renderers, highlights are
// separate overlays and get disabled; otherwise the tiles carry the tint themselves and dropping
// their property blocks brings back the material's colour.
void BoardGridBuilder::ResetHighlights()
{
    BuildState& state = m_state.value;
    if (state.tileRenderers.empty()) {
        for (auto& [cell, overlay] : state.overlayRenderers) {
            if (overlay)
                overlay->SetEnabled(false);
        }
        return;
    }
    if (!state.baseColourCached)
        CacheBaseColour();
    for (auto& [cell, renderers] : state.tileRenderers) {
        for (auto& renderer : renderers) {
            if (renderer)
                renderer->SetPropertyBlock(nullptr);
        }
    }
}

// Tints the cell's own tile where one is recorded, and otherwise colours its overlay and switches
// it on. A cell with neither is ignored.
void BoardGridBuilder::SetCellColour(CellKey key, engine::Color colour)
{
    BuildState& state = m_state.value;
    const engine::Vector2Int cell = BoardGridMath::Unpack(key);
    if (auto found = state.tileRenderers.find(cell); found != state.tileRenderers.end() && !found->second.empty()) {
        for (auto& renderer : found->second) {
            if (renderer)
                SetRendererColour(*renderer, colour);
        }
        return;
    }
    if (auto overlay = state.overlayRenderers.find(cell); overlay != state.overlayRenderers.end() && overlay->second) {
        SetRendererColour(*overlay->second, colour);
        overlay->second->SetEnabled(true);
    }
}

// Gives null for a cell without an overlay entry.
engine::Renderer* BoardGridBuilder::OverlayRenderer(engine::Vector2Int cell) const
{
    const auto found = m_state->overlayRenderers.find(cell);
    return found == m_state->overlayRenderers.end() ? nullptr : found->second.get();
}

std::vector<engine::BoxCollider*> BoardGridBuilder::FindClipBoxes() const
{
    std::vector<engine::BoxCollider*> boxes;
    for (engine::BoxCollider* box : GetBoardRoot().gameObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
        // Boxes past the limit are ignored in search order, because the clip material's arrays
        // have room for just this many.
        if (boxes.size() == MaxClipBoxes)
            break;
        // A collider takes part purely by the name of its object, so renaming that object adds it
        // to clipping or removes it.
        if (box->gameObject().name().starts_with(TextConstants::ClipBoxPrefix))
            boxes.push_back(box);
    }
    return boxes;
}

// Gives each tile one of three outcomes: inactive records are hidden, chosen tiles are shown with
// the inside material even under a clip box, and the others are hidden near a box or shown with
// the clip material.
void BoardGridBuilder::ApplyTileVisibility(const std::vector<int>& chosen, const std::vector<engine::BoxCollider*>& clipBoxes)
{
    // The combined meshes stand in for the separate tiles, so leaving them would draw the board
    // twice once the tiles are shown again.
    ClearCombined();
    const std::shared_ptr<engine::Material> inside = GetInsideMaterial();
    const std::shared_ptr<engine::Material> outside = GetClipMaterial(clipBoxes);
    // This is the tile's centre-to-corner radius. With a spacing of 1.7320508 it is 1, so an
    // unchosen tile whose centre is 0.9 from a box is hidden, while one at 1.1 stays and is left
    // to the clip material.
    const float radius = m_state->cellSpacing / SqrtThree;
    const std::set<int> chosenSet(chosen.begin(), chosen.end());
    for (size_t index = 0; index < m_state->tiles.size(); ++index) {
        const PlacedObjectRecord& tile = m_state->tiles[index];
        if (!tile.gameObject)
            continue;
        engine::GameObject& object = *tile.gameObject;
        if (!tile.active) {
            object.SetActive(false);
            continue;
        }
        if (chosenSet.contains(static_cast<int>(index))) {
            object.SetActive(true);
            SetRendererMaterial(&object, inside);
            continue;
        }
        const engine::Vector3 position = object.transform().position();
        const bool underClip = std::any_of(clipBoxes.begin(), clipBoxes.end(), [&](const engine::BoxCollider* box) {
            return BoxFootprintMath::FlatDistanceToBox(position, *box) <= radius;
        });
        object.SetActive(!underClip);
        if (!underClip)
            SetRendererMaterial(&object, outside);
    }
}

// Keeps one clip material in the build state and refreshes its colour and boxes on each call, so
// every tile already wearing it changes too. Without the clip shader the plain outside material is
// returned and no clipping data is set.
std::shared_ptr<engine::Material> BoardGridBuilder::GetClipMaterial(const std::vector<engine::BoxCollider*>& clipBoxes)
{
    BuildState& state = m_state.value;
    const std::shared_ptr<engine::Shader> shader = engine::Shader::Find(TextConstants::ClipShaderName);
    const std::shared_ptr<engine::Material> outside = GetOutsideMaterial();
    if (!shader)
        return outside;
    // The cached material is rebuilt if it was destroyed or if the shader lookup now gives a
    // different shader object.
    if (!state.clipMaterial || !state.clipMaterial->IsAlive() || state.clipMaterial->shader() != shader) {
        if (state.clipMaterial)
            DestroySafe(state.clipMaterial.get());
        state.clipMaterial = std::make_shared<engine::Material>(shader);
        state.clipMaterial->SetHideFlags(HideAndDontSave);
        state.clipMaterial->SetName(std::string(TextConstants::ClipMaterialName));
    }
    engine::Material& material = *state.clipMaterial;
    material.SetColor(TextConstants::ColorPropertyName, MaterialColour(outside.get(), DefaultClipColour));
    // The caller's list may be longer than the limit; without this cap the loop below would write
    // past the fixed-size arrays.
    const int count = std::min(static_cast<int>(clipBoxes.size()), MaxClipBoxes);
    material.SetFloat(TextConstants::ClipCountProperty, static_cast<float>(count));
    // With no boxes the arrays keep their earlier contents, so the count of 0 set above is what
    // marks them as unused.
    if (count >= 1) {
        // Both arrays go up at full length whatever the count. With three boxes, entries 0 to 2
        // are filled and 3 to 7 stay zero.
        std::vector<engine::Matrix4x4> matrices(MaxClipBoxes, engine::Matrix4x4::zero());
        std::vector<engine::Vector4> extents(MaxClipBoxes, engine::Vector4 {});
        for (int k = 0; k < count; ++k) {
            const engine::BoxCollider& box = *clipBoxes[static_cast<size_t>(k)];
            // The right-hand matrix applies first: a world point goes into the box's local space,
            // then shifts so the collider's centre becomes the origin. A point is then inside when
            // each coordinate's absolute value is within the half extent.
            matrices[static_cast<size_t>(k)]
                = engine::Matrix4x4::Translate(-box.center()) * box.transform().worldToLocalMatrix();
            // The collider's size is in local units, matching the matrix, which already accounts
            // for the object's scale. A size of (2, 1, 4) gives half extents of (1, 0.5, 2).
            const engine::Vector3 half = box.size() * 0.5f;
            extents[static_cast<size_t>(k)] = engine::Vector4 { half.x, half.y, half.z, 0.0f };
        }
        material.SetMatrixArray(TextConstants::ClipMatrixProperty, std::move(matrices));
        material.SetVectorArray(TextConstants::ClipExtentProperty, std::move(extents));
    }
    return state.clipMaterial;
}

// The variant without clipping. Each tile's active state is set again from its record, which also
// brings back tiles hidden by ApplyTileVisibility or CombineTiles.
void BoardGridBuilder::ApplyTileMaterials(const std::vector<int>& chosen)
{
    ClearCombined();
    const std::shared_ptr<engine::Material> inside = GetInsideMaterial();
    const std::shared_ptr<engine::Material> outside = GetOutsideMaterial();
    const std::set<int> chosenSet(chosen.begin(), chosen.end());
    for (size_t index = 0; index < m_state->tiles.size(); ++index) {
        const PlacedObjectRecord& tile = m_state->tiles[index];
        if (!tile.gameObject)
            continue;
        tile.gameObject->SetActive(tile.active);
        if (tile.active)
            SetRendererMaterial(tile.gameObject.get(), chosenSet.contains(static_cast<int>(index)) ? inside : outside);
    }
}

// When the prefab or its renderer is missing, the size is a placeholder of one and the valid flag
// is false, so callers that care must check the flag.
TileMeasure BoardGridBuilder::MeasureTile() const
{
    if (!cellPrefab || !cellPrefab->tileRenderer)
        return { false, engine::Vector3::one() };
    return { true, cellPrefab->tileRenderer->bounds().size() };
}

// Turns the hexagon so its corners match the tile's. At 0 degrees a corner points along X, making
// the shape wider in X than in Z, so a 2.0 by 1.73 tile needs no turn. A 1.73 by 2.0 tile needs 30
// degrees, and so does a tile that could not be measured.
float BoardGridBuilder::DecorationAngle() const
{
    const TileMeasure measure = MeasureTile();
    return measure.valid && measure.size.x >= measure.size.z ? 0.0f : 30.0f;
}

// Each call makes a new material, so the callers keep the result in the build state and share it
// among their decorations. The flag allows one more shader name to be tried before the built-in
// flat one.
std::shared_ptr<engine::Material> BoardGridBuilder::DecorationMaterial(bool withLastFallback)
{
    std::shared_ptr<engine::Shader> shader = engine::Shader::Find(TextConstants::OverlayShaderName);
    if (!shader)
        shader = engine::Shader::Find(TextConstants::OverlayShaderFallbackName);
    if (!shader && withLastFallback)
        shader = engine::Shader::Find(TextConstants::OverlayShaderLastName);
    if (!shader) {
        // A flat colour, never a material without a shader.
        shader = std::make_shared<engine::Shader>(std::string(TextConstants::OverlayShaderFallbackName),
            std::vector<engine::ShaderProperty> { { std::string(TextConstants::ColorPropertyName), engine::ShaderPropertyType::Color } },
            engine::Shader::kTransparentQueue);
    }
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(engine::Color::white());
    material->SetRenderQueue(engine::Shader::kTransparentQueue);
    return material;
}

// Built once and shared by every plate. The corners are at radius 1, so a plate's X and Y scale is
// directly its radius.
std::shared_ptr<engine::Mesh> BoardGridBuilder::HexMesh()
{
    BuildState& state = m_state.value;
    if (state.hexMesh && state.hexMesh->IsAlive())
        return state.hexMesh;
    std::vector<engine::Vector3> vertices { engine::Vector3::zero() };
    for (int i = 0; i < 6; ++i)
        vertices.push_back(UnitCircle(60.0f * static_cast<float>(i)));
    std::vector<int> triangles;
    for (int i = 0; i < 6; ++i) {
        // A fan around vertex 0, with the corners at 1 to 6. The first triangle is 0, 1, 2, and
        // the last wraps round to 0, 6, 1 to close the shape.
        triangles.insert(triangles.end(), { 0, i + 1, i == 5 ? 1 : i + 2 });
    }
    auto mesh = std::make_shared<engine::Mesh>(std::string(TextConstants::HexMeshName));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    state.hexMesh = mesh;
    return mesh;
}

// Turns a ratio into a whole number usable as a cache key: 0.85 becomes 8500, and the limits give
// keys from 500 to 9800. Ratios that round to the same key share one mesh.
int BoardGridBuilder::RingMeshKey(float ratio)
{
    return engine::Mathf::RoundToInt(std::clamp(ratio, 0.05f, 0.98f) * 10000.0f);
}

// Inner and outer rings have the same geometry for a given ratio, but they are cached apart and
// named differently.
std::shared_ptr<engine::Mesh> BoardGridBuilder::RingMesh(float ratio, bool inner)
{
    auto& cache = inner ? m_state->innerRingMeshes : m_state->outerRingMeshes;
    // Clamped here as well as in the key, so the vertices built below agree with the key they are
    // stored under. The upper limit also keeps the band from shrinking to nothing.
    ratio = std::clamp(ratio, 0.05f, 0.98f);
    const int key = RingMeshKey(ratio);
    // A destroyed mesh counts as a miss, and its entry is overwritten at the end.
    if (auto found = cache.find(key); found != cache.end() && found->second->IsAlive())
        return found->second;
    std::vector<engine::Vector3> vertices;
    for (int i = 0; i < 6; ++i)
        vertices.push_back(UnitCircle(60.0f * static_cast<float>(i)));
    // Outer corners take indices 0 to 5 and inner corners 6 to 11, so adding 6 moves from an outer
    // corner to the inner one at the same angle.
    for (int i = 0; i < 6; ++i)
        vertices.push_back(UnitCircle(60.0f * static_cast<float>(i)) * ratio);
    std::vector<int> triangles;
    for (int j = 0; j < 6; ++j) {
        const int n = (j + 1) % 6;
        // Two triangles per side form a quad between the outer and inner edge. On the last side j
        // is 5 and n wraps to 0, giving 5, 0, 6 and 5, 6, 11.
        triangles.insert(triangles.end(), { j, n, n + 6, j, n + 6, j + 6 });
    }
    auto mesh = std::make_shared<engine::Mesh>(foundation::CompositeFormat::Format(TextConstants::RingMeshNameFormat,
        { inner ? TextConstants::InnerRingMeshName : TextConstants::RingMeshName, std::to_string(key) }));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    cache[key] = mesh;
    return mesh;
}

engine::GameObject& BoardGridBuilder::CreateDecoration(std::string_view name, engine::Transform& parent)
{
    engine::GameObject& object = engine::GameObject::Create(std::string(name));
    // Passing false keeps the local transform instead of the world one, so the values callers set
    // next are relative to the parent.
    object.transform().SetParent(&parent, false);
    object.SetLayer(LayerUtility::BoardLayer);
    return object;
}

// Plates share one mesh and one material and differ by transform and property block, so changing
// the material's colour is not the way to tint a single plate. Returns null when there is no cell
// root yet.
engine::MeshRenderer* BoardGridBuilder::CreateHexPlate(const BoardCell& cell, std::string_view name, float lift,
    float radiusFactor, float scale, engine::Color colour, bool visible)
{
    BuildState& state = m_state.value;
    if (!state.cellRoot)
        return nullptr;
    if (!state.plateMaterial)
        state.plateMaterial = DecorationMaterial(true);
    const float halfWidth = BoardGridMath::ScaleByTileWidth(MeasureTile(), scale) * 0.5f;
    engine::GameObject& plate = CreateDecoration(name, *state.cellRoot);
    // The cell's local position is reused under the cell root, so the plate lines up with the cell
    // only while the cell's parent and that root share the same space.
    plate.transform().SetLocalPosition(cell.transform().localPosition() + engine::Vector3::up() * lift);
    // The Z turn aligns the corners within the mesh's own plane, and the X turn then lays that
    // plane flat.
    plate.transform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, DecorationAngle()));
    plate.transform().SetLocalScale({ halfWidth * radiusFactor, halfWidth * radiusFactor, 1.0f });
    plate.AddComponent<engine::MeshFilter>().SetSharedMesh(HexMesh());
    auto& renderer = plate.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(state.plateMaterial);
    PlainRendering(renderer);
    SetRendererColour(renderer, colour);
    renderer.SetEnabled(visible);
    return &renderer;
}

// Draws the hexagon as a looping line. Unlike the plates and rings, the corner angle goes into the
// points themselves, so the transform only lays the line flat.
void BoardGridBuilder::CreateLineOutline(const BoardCell& cell, float scale)
{
    BuildState& state = m_state.value;
    if (!state.cellRoot)
        return;
    // Happens only once the cell root is known to exist, so a cell does not lose its own look
    // without getting an outline in return.
    if (hideCellRenderer && cell.tileRenderer)
        cell.tileRenderer->SetEnabled(false);
    if (!state.lineMaterial)
        state.lineMaterial = DecorationMaterial(true);
    const float halfWidth = BoardGridMath::ScaleByTileWidth(MeasureTile(), scale) * 0.5f;
    const engine::Color colour = cell.inBlock ? insideColour : outsideColour;
    engine::GameObject& outline = CreateDecoration(
        foundation::CompositeFormat::Format(TextConstants::OutlineNameFormat, { std::to_string(cell.cell.x), std::to_string(cell.cell.y) }),
        *state.cellRoot);
    outline.transform().SetLocalPosition(cell.transform().localPosition() + engine::Vector3::up() * outlineLift);
    outline.transform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& line = outline.AddComponent<engine::LineRenderer>();
    // The points are local, so the object's position and its flattening turn apply to them.
    line.SetUseWorldSpace(false);
    // Looping joins the sixth point back to the first, which is why the first is not repeated in
    // the list.
    line.SetLoop(true);
    // The ribbon faces along the object's Z axis, which the -90 degree turn points upwards, so it
    // lies flat instead of turning towards the camera.
    line.SetAlignment(engine::LineAlignment::TransformZ);
    line.SetTextureMode(engine::LineTextureMode::Stretch);
    line.SetNumCornerVertices(2);
    line.SetNumCapVertices(0);
    line.SetStartWidth(outlineWidth);
    line.SetEndWidth(outlineWidth);
    line.SetWidthMultiplier(1.0f);
    PlainRendering(line);
    line.SetSharedMaterial(state.lineMaterial);
    line.SetStartColor(colour);
    line.SetEndColor(colour);
    const float angle = DecorationAngle();
    std::vector<engine::Vector3> points;
    // The width setting scales the radius: a half width of 1 and an outline radius of 0.9 put the
    // six corners 0.9 from the centre.
    for (int i = 0; i < 6; ++i)
        points.push_back(UnitCircle(60.0f * static_cast<float>(i) + angle) * (halfWidth * outlineRadius));
    line.SetPositions(std::move(points));
}

engine::MeshRenderer* BoardGridBuilder::CreateRing(const BoardCell&, std::string_view name, engine::Vector3 position,
    float innerRadius, float outerRadius, engine::Color colour, bool inner, engine::Transform& parent)
{
    BuildState& state = m_state.value;
    if (!state.ringMaterial)
        state.ringMaterial = DecorationMaterial(false);
    // Forces the outer edge beyond the inner one, so equal or swapped radii still give a thin
    // band, and non-negative radii never divide by zero below.
    const float size = std::max(outerRadius, innerRadius + 0.001f);
    // Inner 0.9 and outer 1.0 give a ratio of 0.9. With inner 0.995 the ratio is held at 0.98, so
    // a very thin band grows inwards while its outer edge stays in place.
    const float ratio = std::clamp(innerRadius / size, 0.05f, 0.98f);
    engine::GameObject& ring = CreateDecoration(name, parent);
    ring.transform().SetLocalPosition(position);
    ring.transform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, DecorationAngle()));
    ring.transform().SetLocalScale({ size, size, 1.0f });
    ring.AddComponent<engine::MeshFilter>().SetSharedMesh(RingMesh(ratio, inner));
    auto& renderer = ring.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(state.ringMaterial);
    PlainRendering(renderer);
    SetRendererColour(renderer, colour);
    return &renderer;
}

// Makes the coloured ring and, when enabled and given a parent, a second ring just beneath it.
// With half width 1, outline radius 0.9, outline width 0.05 and inner ring width 0.03, the main
// ring spans 0.9 to 0.95 and the second 0.9 to 0.98, so 0.03 shows past the main ring's outer
// edge.
void BoardGridBuilder::CreateRingOutline(const BoardCell& cell, float scale)
{
    BuildState& state = m_state.value;
    if (!state.cellRoot)
        return;
    if (hideCellRenderer && cell.tileRenderer)
        cell.tileRenderer->SetEnabled(false);
    const float halfWidth = BoardGridMath::ScaleByTileWidth(MeasureTile(), scale) * 0.5f;
    const engine::Color colour = cell.inBlock ? insideColour : outsideColour;
    const engine::Vector3 base = cell.transform().localPosition() + engine::Vector3::up() * outlineLift;
    const float innerRadius = halfWidth * outlineRadius;
    const float outerRadius = innerRadius + std::max(0.001f, outlineWidth);
    const std::string x = std::to_string(cell.cell.x);
    const std::string y = std::to_string(cell.cell.y);
    if (innerRing && ringParent) {
        engine::MeshRenderer* renderer = CreateRing(cell,
            foundation::CompositeFormat::Format(TextConstants::InnerRingNameFormat, { x, y }),
            base - engine::Vector3::up() * std::max(0.0f, innerRingInset), innerRadius,
            outerRadius + std::max(0.001f, innerRingWidth), innerRingColour, true, *ringParent);
        renderer->SetLightProbeUsage(engine::LightProbeUsage::Off);
        renderer->SetReflectionProbeUsage(engine::ReflectionProbeUsage::Off);
    }
    CreateRing(cell, foundation::CompositeFormat::Format(TextConstants::RingNameFormat, { x, y }), base, innerRadius,
        outerRadius, colour, false, *state.cellRoot);
}

// Appends one transformed copy of the source per matrix into a single mesh. Only the source's
// first submesh is used, and the result is in whatever space the matrices lead to.
std::shared_ptr<engine::Mesh> BoardGridBuilder::CombineMeshes(
    const engine::Mesh& source, const std::vector<engine::Matrix4x4>& matrices, std::string_view name)
{
    const std::vector<engine::Vector3>& sourceVertices = source.vertices();
    const std::vector<engine::Vector3>& sourceNormals = source.normals();
    const std::vector<engine::Vector2>& sourceUv = source.uv();
    const std::vector<int>& sourceIndices = source.GetTriangles(0);
    const size_t n = sourceVertices.size();
    // Normals and texture coordinates are copied only when there is one per vertex; otherwise that
    // channel is left out, as the per-vertex loop would read past its end.
    const bool hasNormals = sourceNormals.size() == n;
    const bool hasUv = sourceUv.size() == n;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<int> indices;
    vertices.reserve(n * matrices.size());
    indices.reserve(sourceIndices.size() * matrices.size());
    for (size_t k = 0; k < matrices.size(); ++k) {
        const engine::Matrix4x4& matrix = matrices[k];
        // The inverse transpose keeps normals perpendicular to their surfaces under uneven
        // scaling, where the plain matrix would tilt them.
        const engine::Matrix4x4 normalMatrix = matrix.inverse().transpose();
        for (size_t i = 0; i < n; ++i) {
            vertices.push_back(matrix.MultiplyPoint3x4(sourceVertices[i]));
            if (hasNormals) {
                const engine::Vector3 normal = normalMatrix.MultiplyVector(sourceNormals[i]);
                const float length = normal.magnitude();
                // Scaling changes a normal's length, so it is brought back to 1; one that is
                // almost zero becomes exactly zero to avoid dividing by a tiny number.
                normals.push_back(length < 0.00001f ? engine::Vector3::zero() : normal / length);
            }
            if (hasUv)
                uv.push_back(sourceUv[i]);
        }
        // Each copy's indices must point at its own vertices. With 7 source vertices, index 3 in
        // the third copy becomes 3 + 14 = 17.
        const int offset = static_cast<int>(k * n);
        for (int index : sourceIndices)
            indices.push_back(index + offset);
    }
    auto mesh = std::make_shared<engine::Mesh>(std::string(name));
    // 16-bit indices cannot address this many vertices: 700 tiles of 100 vertices make 70000. The
    // wider format has to be chosen before the triangles are set.
    if (vertices.size() > 65535)
        mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    if (hasNormals)
        mesh->SetNormals(std::move(normals));
    if (hasUv)
        mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

// Replaces the separate tiles with at most two meshes, one for chosen tiles and one for the rest.
// The originals are deactivated, not destroyed, so the other tile passes can show them again.
void BoardGridBuilder::CombineTiles(const std::vector<int>& chosen)
{
    BuildState& state = m_state.value;
    ClearCombined();
    if (state.tiles.empty() || !m_activeLayoutRoot)
        return;
    const std::set<int> chosenSet(chosen.begin(), chosen.end());
    // Tile matrices are taken relative to the layout root, so the combined meshes follow that root
    // when it moves.
    const engine::Matrix4x4 toLayout = m_activeLayoutRoot->worldToLocalMatrix();
    std::vector<engine::Matrix4x4> insideMatrices;
    std::vector<engine::Matrix4x4> outsideMatrices;
    std::shared_ptr<engine::Mesh> sourceMesh;
    for (size_t index = 0; index < state.tiles.size(); ++index) {
        const PlacedObjectRecord& tile = state.tiles[index];
        if (!tile.gameObject || !tile.active)
            continue;
        tile.gameObject->SetActive(false);
        const TileMesh mesh = GetTileMesh(*tile.gameObject);
        if (!mesh.filter)
            continue;
        (chosenSet.contains(static_cast<int>(index)) ? insideMatrices : outsideMatrices)
            .push_back(toLayout * mesh.filter->transform().localToWorldMatrix());
        // The first mesh found is used for every copy, so the result matches the tiles only while
        // they all share that mesh.
        if (!sourceMesh)
            sourceMesh = mesh.filter->sharedMesh();
    }
    engine::GameObject& root = CreateDecoration(TextConstants::CombinedRootName, *m_activeLayoutRoot);
    // The vertices are already in the layout root's space, so any offset, turn or scale here would
    // shift them away from the tiles' places.
    root.transform().SetLocalPosition(engine::Vector3::zero());
    root.transform().SetLocalRotation(engine::Quaternion::identity());
    root.transform().SetLocalScale(engine::Vector3::one());
    state.combinedRoot = root;
    auto combine = [&](const std::vector<engine::Matrix4x4>& matrices, const std::shared_ptr<engine::Material>& material,
                       std::string_view name, engine::Ref<engine::GameObject>& object, std::shared_ptr<engine::Mesh>& combined) {
        // A group without tiles gets no object, so its references in the state stay empty after
        // the clearing above.
        if (!sourceMesh || matrices.empty() || !material)
            return;
        combined = CombineMeshes(*sourceMesh, matrices, name);
        engine::GameObject& child = CreateDecoration(name, root.transform());
        child.AddComponent<engine::MeshFilter>().SetSharedMesh(combined);
        auto& renderer = child.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(material);
        renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
        renderer.SetReceiveShadows(false);
        object = child;
    };
    combine(insideMatrices, GetInsideMaterial(), TextConstants::CombinedInsideName, state.combinedInside, state.combinedInsideMesh);
    combine(outsideMatrices, GetOutsideMaterial(), TextConstants::CombinedOutsideName, state.combinedOutside,
        state.combinedOutsideMesh);
}

// Removes the combined objects and meshes but leaves the tiles' active state alone; the calling
// pass sets that itself. A second call in a row finds nothing to destroy.
void BoardGridBuilder::ClearCombined()
{
    BuildState& state = m_state.value;
    // The two children go before their root, while their references still point at living objects.
    for (engine::Ref<engine::GameObject>* object : { &state.combinedInside, &state.combinedOutside, &state.combinedRoot }) {
        if (*object)
            DestroySafe(object->get());
        *object = nullptr;
    }
    // Destroying an object does not destroy a mesh that was made at run time and assigned to it,
    // so the meshes are released separately to keep them from piling up with each rebuild.
    for (std::shared_ptr<engine::Mesh>* mesh : { &state.combinedInsideMesh, &state.combinedOutsideMesh }) {
        if (*mesh)
            DestroySafe(mesh->get());
        mesh->reset();
    }
}

} // namespace board
