#include "foundation/content/ContentPrefabSource.h"

#include "foundation/content/ContentDownloader.h"

#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"

namespace foundation {

engine::GameObject* ContentPrefabSource::FindPrefab(BundleKey key, std::string_view name)
{
    return m_content.GetAsset<engine::GameObject>(key, name).get();
}

engine::GameObject* ContentPrefabSource::FindPrefabAt(BundleKey key, std::size_t index)
{
    return m_content.GetAssetAt<engine::GameObject>(key, index).get();
}

int ContentPrefabSource::IndexOfAsset(BundleKey key, std::string_view name)
{
    return m_content.IndexOfAsset(key, name);
}

const engine::TextAsset* ContentPrefabSource::FindText(BundleKey key, std::string_view name)
{
    return m_content.GetAsset<engine::TextAsset>(key, name).get();
}

} // namespace foundation
