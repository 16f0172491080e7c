/*
 * Looks prefabs up in the content downloader, giving null until Construct has supplied one.
 */
#include "foundation/ContentPrefabSource.h"

#include "foundation/ContentDownloader.h"

#include "engine/core/GameObject.h"

namespace foundation {

engine::GameObject* ContentPrefabSource::FindPrefab(BundleKey key, std::string_view name)
{
    return m_content ? m_content->GetAsset<engine::GameObject>(key, name).get() : nullptr;
}

} // namespace foundation
