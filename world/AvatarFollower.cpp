/*
 * Each update moves the object onto the avatar's position and leaves its rotation alone.
 */
#include "world/AvatarFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/ports/IUnitCommandController.h"

namespace world {

void AvatarFollower::Awake()
{
    // Without a renderer on this object the material stays null.
    if (auto* renderer = GetComponent<engine::Renderer>())
        m_material = renderer->material();
}

void AvatarFollower::Update()
{
    if (m_avatar)
        transform().SetPosition(m_avatar->AvatarPosition());
}

} // namespace world
