#pragma once

#include "foundation/content/IContentTexts.h"
#include "foundation/content/IPrefabSource.h"

namespace foundation {

class ContentDownloader;

// The prefabs and text assets of the content downloader's loaded bundles.
class ContentPrefabSource final : public IPrefabSource, public IContentTexts {
public:
    explicit ContentPrefabSource(ContentDownloader& content)
        : m_content(content)
    {
    }

    engine::GameObject* FindPrefab(BundleKey key, std::string_view name) override;
    engine::GameObject* FindPrefabAt(BundleKey key, std::size_t index) override;
    int IndexOfAsset(BundleKey key, std::string_view name) override;
    const engine::TextAsset* FindText(BundleKey key, std::string_view name) override;

private:
    ContentDownloader& m_content;
};

} // namespace foundation
