/*
 * Loads a text asset by its resource path and returns a copy of its text, or nullopt when the load
 * gives null.
 */
#include "foundation/ResourceTextAssetLoader.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"

namespace foundation {

std::optional<std::string> ResourceTextAssetLoader::LoadText(std::string_view resourcePath)
{
    const std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!asset)
        return std::nullopt;
    return std::string(asset->text());
}

} // namespace foundation
