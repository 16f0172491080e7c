/*
 * Turns a cell kind into a scene object in two steps that can each fail: finding the prefab at the
 * kind's index, then instantiating it for its MapCellObject. TryCreate logs the step that failed
 * and returns null; Create turns that null into an exception.
 */
#include "world/MapCellObjectCreator.h"

#include "world/TextConstantsWorldObjects.h"
#include "world/WorldUtility.h"

#include "foundation/text/CompositeFormat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace world {

namespace {

std::string WithKind(std::string_view format, std::uint8_t kind)
{
    return foundation::CompositeFormat::Format(format, { std::to_string(kind) });
}

} // namespace

MapCellObject* MapCellObjectCreator::TryCreate(std::uint8_t kind)
{
    const engine::GameObject* prefab = m_content.FindPrefabAt(foundation::BundleKey::CellObjects, kind);
    if (!prefab) {
        engine::Debug::LogError(WithKind(TextConstants::MapCellPrefabMissing, kind));
        return nullptr;
    }
    auto* cell = WorldUtility::InstantiateFor<MapCellObject>(m_instantiator, *prefab);
    if (!cell) {
        engine::Debug::LogError(WithKind(TextConstants::MapCellComponentMissing, kind));
        return nullptr;
    }
    // A new object starts with kind 0, which is also its pool key, so without this it would be
    // pooled under the wrong kind.
    cell->SetCellKind(kind);
    return cell;
}

MapCellObject& MapCellObjectCreator::Create(std::uint8_t kind)
{
    if (MapCellObject* cell = TryCreate(kind))
        return *cell;
    throw std::runtime_error(WithKind(TextConstants::MapCellPrefabMissing, kind));
}

} // namespace world
