/*
 * Overwrites the shared material slots of the renderers, inactive ones included, when the object
 * starts or Apply is called.
 */
#include "board/MaterialOverride.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace board {

void MaterialOverride::Apply() const
{
    if (!material)
        return;
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        auto slots = renderer->sharedMaterials();
        // The loop below would do nothing for an empty slot list, so the material is set directly.
        if (slots.empty()) {
            renderer->SetSharedMaterial(material);
            continue;
        }
        for (auto& slot : slots)
            slot = material;
        renderer->SetSharedMaterials(std::move(slots));
    }
}

} // namespace board
