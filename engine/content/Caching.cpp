/*
 * Maps a bundle name and hash to a file below the cache root, and lists or deletes what is stored
 * there. Nothing is kept in memory but the optional root override; each query looks at the disk
 * again. Names pass through NormalizeName before they become part of a path, and VersionFile is
 * where name and hash are joined. File system errors come back as return values through error
 * codes instead of exceptions.
 */
#include "engine/content/Caching.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersionFileName = "bundle";

fs::path& CacheRootOverride()
{
    static fs::path root;
    return root;
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
        || c == '-';
}

// NormalizeName is silent, so this adds the log line, with the refused name cut to 64 characters.
std::optional<std::string> CheckedName(std::string_view name)
{
    auto normalized = Caching::NormalizeName(name);
    if (!normalized)
        Debug::LogError("bundle cache: refused the cache name \"" + std::string(name.substr(0, 64)) + "\"");
    return normalized;
}

// Accepts only the lower-case form that Hash128::ToString writes, so a listed folder parses to a
// hash that leads back to the same path.
bool IsVersionFolderName(const std::string& text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// A folder that does not exist is no error for remove_all, so clearing something absent gives
// true.
bool RemoveFolder(const fs::path& folder)
{
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) {
        Debug::LogError("bundle cache: cannot remove " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace

fs::path Caching::cacheRoot()
{
    const fs::path& root = CacheRootOverride();
    return root.empty() ? Application::persistentDataPath() / "BundleCache" : root;
}

void Caching::SetCacheRoot(const fs::path& root) { CacheRootOverride() = root; }

std::optional<std::string> Caching::NormalizeName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == ".."
        || !std::all_of(name.begin(), name.end(), IsNameCharacter))
        return std::nullopt;
    return AsciiLower(name);
}

std::optional<fs::path> Caching::VersionFile(std::string_view name, const Hash128& hash)
{
    const auto normalized = CheckedName(name);
    if (!normalized)
        return std::nullopt;
    if (!hash.isValid()) {
        Debug::LogError("bundle cache: " + *normalized + " has no valid hash");
        return std::nullopt;
    }
    return cacheRoot() / *normalized / hash.ToString() / kVersionFileName;
}

bool Caching::IsVersionCached(std::string_view name, const Hash128& hash)
{
    // Tested before VersionFile, which would log an error for what is an ordinary "not cached"
    // answer here.
    if (!hash.isValid())
        return false;
    const auto file = VersionFile(name, hash);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

void Caching::GetCachedVersions(std::string_view name, std::vector<Hash128>& versions)
{
    const auto normalized = CheckedName(name);
    if (!normalized)
        return;
    std::vector<std::string> found;
    std::error_code error;
    // A name with no folder sets the error at once and the loop does not run, leaving the caller's
    // list as it was.
    for (fs::directory_iterator it(cacheRoot() / *normalized, error), end; !error && it != end; it.increment(error)) {
        const std::string folder = it->path().filename().string();
        std::error_code fileError;
        if (IsVersionFolderName(folder) && fs::is_regular_file(it->path() / kVersionFileName, fileError))
            found.push_back(folder);
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    for (const std::string& folder : found)
        versions.push_back(Hash128::Parse(folder));
}

bool Caching::ClearCachedVersion(std::string_view name, const Hash128& hash)
{
    const auto file = VersionFile(name, hash);
    return file && RemoveFolder(file->parent_path());
}

bool Caching::ClearOtherCachedVersions(std::string_view name, const Hash128& hash)
{
    // GetCachedVersions returns nothing for an invalid name, which the loop below would report as
    // success; this check makes it false.
    if (!CheckedName(name))
        return false;
    std::vector<Hash128> versions;
    GetCachedVersions(name, versions);
    bool cleared = true;
    for (const Hash128& version : versions) {
        // The call stands before the && so that one failed removal does not stop the remaining
        // versions from being tried.
        if (version != hash)
            cleared = ClearCachedVersion(name, version) && cleared;
    }
    return cleared;
}

bool Caching::ClearAllCachedVersions(std::string_view name)
{
    const auto normalized = CheckedName(name);
    return normalized && RemoveFolder(cacheRoot() / *normalized);
}

bool Caching::ClearCache() { return RemoveFolder(cacheRoot()); }

} // namespace engine
