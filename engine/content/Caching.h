#pragma once

#include "engine/content/Hash128.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which version of a bundle a download wants: the cache name and the hash of that version.
struct CachedAssetBundle {
    std::string name;
    Hash128 hash;
};

// The bundle cache on disk: every version of a bundle that was downloaded with a valid hash is
// kept as <cache root>/<cache name>/<32 hex digits of the hash>/bundle until it is cleared.
// Path parts come only from validated names and formatted hashes: a cache name is 1 to 128 of
// [A-Za-z0-9._-], not "." or "..", and is lower-cased (ASCII) before use, so "Maps" and "maps" are
// one bundle. An invalid name or hash is refused with a logged error. Main thread only.
class Caching {
public:
    static constexpr std::size_t kMaxNameLength = 128;

    // Application::persistentDataPath() / "BundleCache" unless set; an empty path goes back to it.
    static std::filesystem::path cacheRoot();
    static void SetCacheRoot(const std::filesystem::path& root);

    // The lower-cased name, or nullopt when the name is not a valid cache name (not logged).
    static std::optional<std::string> NormalizeName(std::string_view name);

    // False for an invalid hash (no version is cached under it).
    static bool IsVersionCached(std::string_view name, const Hash128& hash);
    static bool IsVersionCached(const CachedAssetBundle& bundle) { return IsVersionCached(bundle.name, bundle.hash); }
    // Appends the cached versions of the name, ordered by their text form.
    static void GetCachedVersions(std::string_view name, std::vector<Hash128>& versions);
    // Each returns true when the versions are gone afterwards (also when there were none).
    static bool ClearCachedVersion(std::string_view name, const Hash128& hash);
    static bool ClearOtherCachedVersions(std::string_view name, const Hash128& hash);
    static bool ClearAllCachedVersions(std::string_view name);
    static bool ClearCache();

    // Where a version lives; nullopt (logged) for an invalid name or hash.
    static std::optional<std::filesystem::path> VersionFile(std::string_view name, const Hash128& hash);
};

} // namespace engine
