#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Sprite;
class TextAsset;
class Texture2D;

// Assets shipped with the build under Application::dataPath() / "Resources", named by their path
// below that folder without the extension ("Config/client" finds Config/client.json):
//   TextAsset  .txt, .json, .bytes (tried in that order)
//   Texture2D  .png, .jpg, .jpeg
//   Sprite     a texture, as one sprite over the whole of it with its pivot at the centre
//   prefab     .json, a prefab description (PrefabLoader), through LoadPrefab
// A path must be relative, use '/' between non-empty parts, and hold no "." or ".." part; a
// refused path or a missing or unreadable asset gives null with a logged warning. Every call
// reads the file again and makes a new object, except LoadPrefab. Main thread only.
class Resources {
public:
    Resources() = delete;

    template<typename T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Every asset of T's kind in the folder and the folders below it, ordered by path. An empty
    // folder path means the whole resources folder.
    template<typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);

    // The prefab of the description at the path, made on first use and given again while it
    // lives (prefabs belong to the running Player). Null as for the other kinds, and for a
    // description PrefabLoader refuses.
    static GameObject* LoadPrefab(std::string_view path);

    // The resources folder a checked path leads to, or nullopt (logged) for a refused path.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

private:
    enum class Kind { Text, Texture, Sprite };
    static std::shared_ptr<void> LoadKind(Kind kind, std::string_view path);
    static std::vector<std::shared_ptr<void>> LoadAllKind(Kind kind, std::string_view folder);

    template<typename T>
    static constexpr Kind KindOf()
    {
        if constexpr (std::is_same_v<T, TextAsset>)
            return Kind::Text;
        else if constexpr (std::is_same_v<T, Texture2D>)
            return Kind::Texture;
        else if constexpr (std::is_same_v<T, Sprite>)
            return Kind::Sprite;
        else
            static_assert(sizeof(T) == 0, "Resources loads text assets, textures and sprites");
    }
};

template<typename T>
std::shared_ptr<T> Resources::Load(std::string_view path)
{
    return std::static_pointer_cast<T>(LoadKind(KindOf<T>(), path));
}

template<typename T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string_view folder)
{
    std::vector<std::shared_ptr<T>> assets;
    for (auto& asset : LoadAllKind(KindOf<T>(), folder))
        assets.push_back(std::static_pointer_cast<T>(std::move(asset)));
    return assets;
}

} // namespace engine
