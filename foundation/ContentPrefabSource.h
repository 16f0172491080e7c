#pragma once

#include "foundation/IPrefabSource.h"

namespace foundation {

class ContentDownloader;

// The prefabs of the content downloader's loaded bundles.
class ContentPrefabSource final : public IPrefabSource {
public:
    void Construct(ContentDownloader& content) { m_content = &content; }

    engine::GameObject* FindPrefab(BundleKey key, std::string_view name) override;

private:
    ContentDownloader* m_content = nullptr;
};

} // namespace foundation
