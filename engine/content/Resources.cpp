/*
 * Finds assets by path below the data path's Resources folder and decodes them as text, textures,
 * sprites or prefabs. Each request first goes through ResolveChecked, which refuses malformed
 * paths before the disk is touched. LoadKind and LoadAllKind then share ReadAsset and create new
 * assets on each call. LoadPrefab instead remembers the prefabs it has built and returns the same
 * object again.
 */
#include "engine/content/Resources.h"

#include "engine/content/PrefabLoader.h"
#include "engine/content/Sprite.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <system_error>
#include <unordered_map>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order is the order in which LoadKind tries them. LoadAllKind compares extensions exactly, so
// "icon.PNG" is not picked up.
constexpr std::array<std::string_view, 3> kTextExtensions = {".txt", ".json", ".bytes"};
constexpr std::array<std::string_view, 3> kTextureExtensions = {".png", ".jpg", ".jpeg"};

// Splits at '/' and refuses empty, "." and ".." parts, so "/ui", "ui//icon", "ui/" and
// "ui/../icon" all fail. Backslashes are refused because Windows treats them as separators, which
// this split would not see.
bool IsAllowedPath(std::string_view path, bool allowEmpty)
{
    if (path.empty())
        return allowEmpty;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        // When no further '/' exists, min turns npos into the path's length, which marks the last
        // part and ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == path.size())
            return true;
        start = end + 1;
    }
}

std::optional<fs::path> ResolveChecked(std::string_view path, bool allowEmpty)
{
    if (!IsAllowedPath(path, allowEmpty)) {
        Debug::LogWarning("Resources: refused the path \"" + std::string(path.substr(0, 128)) + "\"");
        return std::nullopt;
    }
    fs::path resolved = Application::dataPath() / "Resources";
    // Appending an empty path would add a trailing separator, so the folder itself is returned
    // unchanged.
    if (!path.empty())
        resolved /= fs::path(std::string(path));
    return resolved;
}

std::span<const std::string_view> ExtensionsOf(bool texture)
{
    return texture ? std::span<const std::string_view>(kTextureExtensions)
                   : std::span<const std::string_view>(kTextExtensions);
}

std::shared_ptr<Texture2D> ReadTexture(const fs::path& file, std::string name)
{
    auto bytes = ReadBinaryFile(file);
    if (!bytes)
        return nullptr;
    // Starts with no size; the decoder fills it in from the file's bytes.
    auto texture = std::make_shared<Texture2D>(0, 0);
    texture->SetName(std::move(name));
    if (!LoadImage(*texture, *bytes))
        return nullptr;
    return texture;
}

// The asset of one file, or null (the reader or the decoder has logged why).
std::shared_ptr<void> ReadAsset(bool isTextureKind, bool asSprite, const fs::path& file)
{
    std::string name = file.stem().string();
    if (!isTextureKind) {
        auto text = ReadTextFile(file);
        return text ? std::make_shared<TextAsset>(std::move(name), std::move(*text)) : nullptr;
    }
    auto texture = ReadTexture(file, std::move(name));
    if (!texture || !asSprite)
        return texture;
    // The size is known only once the image is decoded, so the sprite's rectangle is built after
    // the texture has been read.
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Sprite::Create(texture, whole, {0.5f, 0.5f});
}

} // namespace

std::optional<fs::path> Resources::Resolve(std::string_view path) { return ResolveChecked(path, false); }

// The result is untyped, so the caller must cast it to the type that the kind stands for. The
// first extension that exists decides: with both door.txt and door.json present, door.txt is
// loaded, and if it cannot be read door.json is not tried.
std::shared_ptr<void> Resources::LoadKind(Kind kind, std::string_view path)
{
    const auto base = ResolveChecked(path, false);
    if (!base)
        return nullptr;
    const bool isTextureKind = kind != Kind::Text;
    for (std::string_view extension : ExtensionsOf(isTextureKind)) {
        fs::path file = *base;
        // Added to the end of the name rather than replacing an extension, so "door.v2" becomes
        // "door.v2.txt".
        file += extension;
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            continue;
        if (auto asset = ReadAsset(isTextureKind, kind == Kind::Sprite, file))
            return asset;
        Debug::LogWarning("Resources: " + std::string(path) + " cannot be read");
        return nullptr;
    }
    Debug::LogWarning("Resources: nothing named " + std::string(path) + " of that kind");
    return nullptr;
}

GameObject* Resources::LoadPrefab(std::string_view path)
{
    // By file, so that another data path gives its own prefabs.
    static std::unordered_map<std::string, Ref<GameObject>> loaded;
    const auto base = ResolveChecked(path, false);
    if (!base)
        return nullptr;
    const fs::path file = fs::path(*base) += ".json";
    const std::string key = file.string();
    // An entry whose reference has become empty counts as not loaded; the prefab is then built
    // again and replaces it below.
    if (auto found = loaded.find(key); found != loaded.end() && found->second)
        return found->second.get();
    auto text = ReadTextFile(file);
    if (!text) {
        Debug::LogWarning("Resources: no prefab named " + std::string(path));
        return nullptr;
    }
    GameObject* prefab = PrefabLoader::FromJson(*text, base->filename().string());
    // Failures are not stored, so a later call reads the file again.
    if (prefab)
        loaded[key] = prefab;
    return prefab;
}

// An empty folder name is allowed here and means the whole Resources folder, subfolders included.
// Unlike LoadKind, it returns door.txt and door.json both, and a file that cannot be read is left
// out without ending the load.
std::vector<std::shared_ptr<void>> Resources::LoadAllKind(Kind kind, std::string_view folder)
{
    std::vector<std::shared_ptr<void>> assets;
    const auto root = ResolveChecked(folder, true);
    if (!root)
        return assets;
    const bool isTextureKind = kind != Kind::Text;
    const auto extensions = ExtensionsOf(isTextureKind);
    std::vector<fs::path> files;
    std::error_code error;
    // A missing folder sets the error and gives an empty result. An error during the walk ends it,
    // but the files found until then are still loaded.
    for (fs::recursive_directory_iterator it(*root, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file(typeError)
            && std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            files.push_back(it->path());
    }
    // The walk's order is unspecified; sorting by path makes the result order repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        if (auto asset = ReadAsset(isTextureKind, kind == Kind::Sprite, file))
            assets.push_back(std::move(asset));
    }
    return assets;
}

} // namespace engine
