#include "app/BoardScenePrefabs.h"

#include "app/TextConstantsApp.h"
#include "board/BoardCameraController.h"
#include "board/BoardCellTag.h"
#include "board/BoardController.h"
#include "board/BoardGridBuilder.h"
#include "board/BoardLayout.h"
#include "board/EquipmentPlacementTable.h"
#include "board/LayerUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveFactory.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <string_view>

namespace app {

namespace {

// A prefab of one primitive shape on the board layer. A clickable one keeps its collider and
// carries the cell tag on it (the part a click hits); the others have no collider.
engine::GameObject& ShapePrefab(std::string_view name, engine::PrimitiveType shape, engine::Vector3 position,
    engine::Vector3 scale, bool clickable)
{
    engine::GameObject& root = engine::GameObject::CreatePrefab(std::string(name));
    engine::GameObject& body = engine::PrimitiveFactory::CreatePrimitive(shape, &root.transform());
    body.transform().SetLocalPosition(position);
    body.transform().SetLocalScale(scale);
    if (clickable) {
        body.AddComponent<board::BoardCellTag>();
    } else {
        for (engine::Collider* collider : body.GetComponents<engine::Collider>())
            engine::Object::DestroyImmediate(collider);
    }
    board::LayerUtility::SetLayerRecursive(root, board::LayerUtility::BoardLayer);
    return root;
}

std::shared_ptr<engine::Material> TileMaterial(engine::Color colour)
{
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(TextConstants::SandboxModelShader));
    material->SetColor(colour);
    return material;
}

board::EquipmentPlacementTable& EquipmentTable(engine::GameObject& host)
{
    auto& table = host.AddComponent<board::EquipmentPlacementTable>();
    table.defaultPrefab = ShapePrefab(TextConstants::EquipmentPrefabName, engine::PrimitiveType::Cube,
        engine::Vector3::zero(), engine::Vector3::one(), false);
    // A thin blade in the first hand and a shorter one in the second.
    board::EquipmentPlacementEntry& defaults = table.defaults;
    defaults.FirstPosition = engine::Vector3::zero();
    defaults.FirstRotation = engine::Vector3::zero();
    defaults.FirstScale = { 0.05f, 0.6f, 0.05f };
    defaults.SecondPosition = engine::Vector3::zero();
    defaults.SecondRotation = engine::Vector3::zero();
    defaults.SecondScale = { 0.05f, 0.3f, 0.05f };
    return table;
}

} // namespace

engine::GameObject& BoardScenePrefabs::BuildBoardController()
{
    engine::GameObject& root = board::BoardController::CreatePrefab();
    auto& controller = *root.GetComponent<board::BoardController>();
    engine::GameObject& model
        = board::BoardLayout::CreatePrefab(ModelColumns, ModelRows, ModelTileSize).gameObject();
    model.SetName(std::string(TextConstants::BoardModelPrefabName));
    // The layout holds a root of tiles for each grid kind, so one model serves both; the model
    // flag follows the grid builder's kind so that the two agree.
    controller.boardModelPrefabA = model;
    controller.boardModelPrefabB = model;
    if (controller.gridBuilder) {
        controller.offsetRowModel = controller.gridBuilder->IsOffsetRows();
        // Wooden tiles: the played block lighter than the rest of the layout.
        controller.gridBuilder->insideMaterial = TileMaterial({ 0.62f, 0.5f, 0.34f, 1.0f });
        controller.gridBuilder->outsideMaterial = TileMaterial({ 0.3f, 0.26f, 0.2f, 1.0f });
    }
    controller.selectionMarkerPrefab = BuildSelectionMarker();
    controller.prefabCatalog.defaultPrefab = ShapePrefab(TextConstants::BoardObjectPrefabName,
        engine::PrimitiveType::Cube, { 0.0f, 0.6f, 0.0f }, engine::Vector3::one(), true);
    controller.prefabCatalog.extraPrefab = ShapePrefab(TextConstants::BoardMarkPrefabName,
        engine::PrimitiveType::Cylinder, { 0.0f, 0.2f, 0.0f }, { 1.2f, 0.02f, 1.2f }, false);
    // The client's battles are small boards: the board camera's default view stands nearer
    // than the controller's own (a larger board still shows whole, farther out).
    if (controller.cameraController) {
        controller.cameraController->defaultPosition = CameraDefaultPosition;
        controller.cameraController->defaultAngles = CameraDefaultAngles;
    }
    controller.equipmentTable = EquipmentTable(root);
    controller.markerParent
        = engine::GameObject::Create(std::string(TextConstants::UnitMarkerParentName), &root.transform()).transform();
    return root;
}

engine::GameObject& BoardScenePrefabs::BuildSelectionMarker()
{
    engine::GameObject& marker = engine::GameObject::CreatePrefab(std::string(TextConstants::SelectionMarkerPrefabName));
    // Only the clickable part has a collider.
    engine::GameObject& hit = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Cylinder, &marker.transform());
    hit.SetName(std::string(TextConstants::SelectionMarkerHitName));
    hit.transform().SetLocalPosition({ 0.0f, 0.3f, 0.0f });
    hit.transform().SetLocalScale({ 0.8f, 0.1f, 0.8f });
    hit.AddComponent<board::BoardActionTarget>();
    board::LayerUtility::SetLayerRecursive(marker, board::LayerUtility::BoardLayer);
    return marker;
}

} // namespace app
