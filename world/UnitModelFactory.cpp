/*
 * Builds a character in three steps: the catalogue picks a prefab, the instantiator makes the
 * object, and its whole tree goes on the character layer.
 */
#include "world/UnitModelFactory.h"

#include "world/TextConstantsWorldObjects.h"
#include "world/WorldLayerUtility.h"
#include "world/WorldUtility.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace world {

CharacterView* UnitModelFactory::TryCreate(int type, int variant, bool ownSide)
{
    // Called on each request because the content may come late: with entries present it returns at
    // once, and while the catalogue is empty it tries again.
    m_catalogue.FillFromContent();
    const UnitPrefabEntry* entry = m_catalogue.FindEntry(type);
    engine::GameObject* prefab = entry ? entry->PrefabFor(ownSide, variant) : nullptr;
    if (!prefab) {
        engine::Debug::LogError(TextConstants::CatalogueEmpty);
        return nullptr;
    }
    auto* view = WorldUtility::InstantiateFor<CharacterView>(m_instantiator, *prefab);
    if (!view) {
        engine::Debug::LogError(std::string(TextConstants::CharacterViewMissing) + prefab->name());
        return nullptr;
    }
    WorldLayerUtility::SetLayerRecursive(view->gameObject(), WorldLayerUtility::CharacterLayer);
    return view;
}

CharacterView& UnitModelFactory::Create(int type, int variant, bool ownSide)
{
    if (CharacterView* view = TryCreate(type, variant, ownSide))
        return *view;
    // TryCreate has already logged the cause; the exception names only the type.
    throw std::runtime_error(std::string(TextConstants::CharacterModelFailed) + std::to_string(type));
}

} // namespace world
