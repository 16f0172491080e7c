#include "engine/content/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace engine {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(std::string name, std::string_view text,
    std::string& error)
{
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("bundles") : document.end();
    if (document.is_discarded() || !document.is_object() || list == document.end() || !list->is_array()) {
        error = "the manifest has no bundle list";
        return nullptr;
    }
    std::vector<std::pair<std::string, Hash128>> bundles;
    std::unordered_set<std::string> seen;
    for (const auto& item : *list) {
        const auto bundleName = item.is_object() ? item.find("name") : item.end();
        const auto hashText = item.is_object() ? item.find("hash") : item.end();
        if (!item.is_object() || bundleName == item.end() || !bundleName->is_string() || hashText == item.end()
            || !hashText->is_string()) {
            error = "a manifest entry lacks a name or a hash";
            return nullptr;
        }
        const Hash128 hash = Hash128::Parse(hashText->get_ref<const std::string&>());
        if (!hash.isValid()) {
            error = "the manifest hash of " + bundleName->get<std::string>() + " is not 32 hex digits";
            return nullptr;
        }
        if (!seen.insert(bundleName->get<std::string>()).second) {
            error = "the manifest lists " + bundleName->get<std::string>() + " twice";
            return nullptr;
        }
        bundles.emplace_back(bundleName->get<std::string>(), hash);
    }
    return std::make_shared<AssetBundleManifest>(std::move(name), std::move(bundles));
}

AssetBundleManifest::AssetBundleManifest(std::string name, std::vector<std::pair<std::string, Hash128>> bundles)
    : Object(std::move(name))
    , m_bundles(std::move(bundles))
{
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    names.reserve(m_bundles.size());
    for (const auto& bundle : m_bundles)
        names.push_back(bundle.first);
    return names;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const
{
    for (const auto& [name, hash] : m_bundles) {
        if (name == bundleName)
            return hash;
    }
    return {};
}

} // namespace engine
