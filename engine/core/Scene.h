#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What a scene's dependency-injection context gives the frame loop: the tick list, called once
// per frame in binding order, and disposal when the scene is unloaded (the destructor).
class ISceneContext {
public:
    virtual ~ISceneContext() = default;
    virtual void Tick() { }
    virtual void LateTick() { }
};

// A loaded scene: its root game objects and the context that the scene's installers filled.
class Scene {
public:
    Scene(std::string name, int buildIndex, bool loaded);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }
    bool isLoaded() const { return m_loaded; }
    size_t rootCount() const { return m_roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    ISceneContext* context() const { return m_context.get(); }
    void SetContext(std::unique_ptr<ISceneContext> context) { m_context = std::move(context); }

    // Destroys every root object now, then the context.
    void Unload();

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    std::string m_name;
    int m_buildIndex;
    bool m_loaded;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::unique_ptr<ISceneContext> m_context;
};

// The scenes of the build and the loaded ones. Loading a scene by build index replaces the active
// scene at the end of the frame: its objects are destroyed, its context disposed, and the new
// scene's builder makes the new objects and context.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Adds a scene to the build; returns its build index.
    int AddBuildScene(std::string name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(m_build.size()); }

    Scene& GetActiveScene() { return *m_active; }
    // Scene objects that survive scene loads.
    Scene& persistentScene() { return *m_persistent; }
    // Holds the prefabs: never loaded, so nothing in it is active or updated.
    Scene& prefabScene() { return *m_prefabs; }

    // Requests the scene; it replaces the active scene when the frame ends. Unknown indexes are
    // logged and ignored.
    void LoadScene(int buildIndex);
    // Loads a requested scene now (the frame loop calls this at the end of the frame).
    void ApplyPendingLoad();
    bool HasPendingLoad() const { return m_pending.has_value(); }

    // Moves a root object into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    void UnloadAll();

private:
    struct BuildScene {
        std::string name;
        Builder builder;
    };
    std::vector<BuildScene> m_build;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_prefabs;
    std::optional<int> m_pending;
};

} // namespace engine
