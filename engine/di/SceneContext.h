#pragma once

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A scene's dependency-injection context: built inside the scene's builder, it runs its
// installers in order, injects the objects the scene already holds (those of an injectable type:
// one bound from the scene, or made injectable by another binding), then initializes the
// container. The frame loop calls Tick and LateTick;
// destroying the context (when its scene unloads) disposes the container.
//   scene.SetContext(std::make_unique<SceneContext>(std::make_unique<GameInstaller>(...), sceneInstaller));
// Each argument is an installer the context owns (std::unique_ptr) or one it borrows (a
// reference; it must outlive the context). An installer that throws is logged with its class
// name and the next one runs.
class SceneContext final : public ISceneContext {
public:
    template<typename... Installers>
        requires((std::convertible_to<Installers, std::unique_ptr<Installer>>
                     || std::convertible_to<Installers&, Installer&>)
            && ...)
    explicit SceneContext(Installers&&... installers)
    {
        (Adopt(std::forward<Installers>(installers)), ...);
        Start();
    }
    ~SceneContext() override;
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    Container& container() { return m_container; }

    void Tick() override;
    void LateTick() override;

private:
    void Adopt(std::unique_ptr<Installer> installer);
    void Adopt(Installer& installer);
    void Start();

    // Declared before the container so that they outlive it: bindings may refer to them.
    std::vector<std::unique_ptr<Installer>> m_owned;
    std::vector<Installer*> m_installers;
    Container m_container;
};

} // namespace engine
