/*
 * Owns the root objects of the scenes and switches between scenes. LoadScene only stores a checked
 * index; ApplyPendingLoad later unloads the active scene, puts a fresh one in its place and runs
 * its builder. Next to the active scene the manager keeps a persistent one, which takes the roots
 * given to DontDestroyOnLoad, and one for prefabs that is created as not loaded.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool loaded)
    : m_name(std::move(name))
    , m_buildIndex(buildIndex)
    , m_loaded(loaded)
{
}

Scene::~Scene() { Unload(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots)
        roots.push_back(root.get());
    return roots;
}

void Scene::Unload()
{
    // Objects go first, while the services they may call on the way out still exist.
    while (!m_roots.empty()) {
        // The last root is looked up anew on each pass, since destroying one may change the list.
        // Afterwards `root` is only compared by address, as the object may already be freed.
        GameObject* root = m_roots.back().get();
        Object::DestroyImmediate(root);
        if (!m_roots.empty() && m_roots.back().get() == root)
            m_roots.pop_back(); // destroyed without detaching (already being destroyed)
    }
    m_context.reset();
    m_loaded = false;
}

SceneManager::SceneManager()
    : m_active(std::make_unique<Scene>("Untitled", -1, true))
    , m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1, true))
    , m_prefabs(std::make_unique<Scene>("Prefabs", -1, false))
{
}

SceneManager::~SceneManager() { UnloadAll(); }

int SceneManager::AddBuildScene(std::string name, Builder builder)
{
    m_build.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(m_build.size()) - 1;
}

void SceneManager::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= static_cast<int>(m_build.size())) {
        Debug::LogError("scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    // A later request before the load is applied replaces this one.
    m_pending = buildIndex;
}

void SceneManager::ApplyPendingLoad()
{
    if (!m_pending)
        return;
    const int index = *m_pending;
    // Cleared before the unload and the builder run, so a LoadScene call made by either stays
    // pending for the next ApplyPendingLoad.
    m_pending.reset();
    m_active->Unload();
    m_active = std::make_unique<Scene>(m_build[static_cast<size_t>(index)].name, index, true);
    if (m_build[static_cast<size_t>(index)].builder)
        m_build[static_cast<size_t>(index)].builder(*m_active);
}

void SceneManager::DontDestroyOnLoad(GameObject& object)
{
    if (object.transform().parent()) {
        Debug::LogWarning("only root objects survive scene loads: " + object.name() + " has a parent");
        return;
    }
    Scene* from = object.scene();
    // Objects of a scene that is not loaded, such as prefabs, stay where they are.
    if (!from || from == m_persistent.get() || !from->isLoaded())
        return;
    for (auto it = from->m_roots.begin(); it != from->m_roots.end(); ++it) {
        if (it->get() == &object) {
            // Ownership moves first, so the erase drops an empty pointer and not the object; the
            // erase invalidates `it`, hence the break.
            m_persistent->m_roots.push_back(std::move(*it));
            from->m_roots.erase(it);
            break;
        }
    }
    object.SetSceneRecursive(m_persistent.get());
}

void SceneManager::UnloadAll()
{
    if (m_active)
        m_active->Unload();
    if (m_persistent)
        m_persistent->Unload();
    if (m_prefabs)
        m_prefabs->Unload();
}

} // namespace engine
