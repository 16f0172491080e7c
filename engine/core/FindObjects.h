#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Player.h"

namespace engine {

// The first component of the type on an active object of the active or the persistent scene, in
// hierarchy order; null without a running Player.
template<typename T>
T* FindObjectOfType()
{
    auto* player = Player::TryCurrent();
    if (!player)
        return nullptr;
    for (Scene* scene : { &player->scenes().GetActiveScene(), &player->scenes().persistentScene() }) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(false))
                return found;
        }
    }
    return nullptr;
}

} // namespace engine
