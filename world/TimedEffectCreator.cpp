/*
 * Turns an effect name into a running effect: the catalogue gives the prefab, the instantiator
 * copies it and Init starts the copy. TryCreate reports failure as null, while Create builds on it
 * and falls back to a placeholder.
 */
#include "world/TimedEffectCreator.h"

#include "world/TextConstantsWorldObjects.h"
#include "world/WorldUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace world {

TimedEffect* TimedEffectCreator::TryCreate(std::string_view name, engine::Vector3 position, float lifetime)
{
    const engine::GameObject* prefab = m_catalogue.Find(name);
    if (!prefab)
        return nullptr;
    auto* effect = WorldUtility::InstantiateFor<TimedEffect>(m_instantiator, *prefab);
    if (!effect)
        return nullptr;
    effect->Init(position, lifetime);
    return effect;
}

TimedEffect& TimedEffectCreator::Create(std::string name, engine::Vector3 position, float lifetime)
{
    if (TimedEffect* effect = TryCreate(name, position, lifetime))
        return *effect;
    // For the name "spark" the placeholder is called "MissingEffect_spark".
    engine::GameObject& empty = engine::GameObject::Create(std::string(TextConstants::MissingEffectName) + name);
    auto& effect = empty.AddComponent<TimedEffect>();
    effect.Init(position, lifetime);
    // Destruction is deferred, which keeps the reference returned below usable for the moment.
    WorldUtility::DestroyGameObject(effect);
    return effect;
}

} // namespace world
