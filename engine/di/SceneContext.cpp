#include "engine/di/SceneContext.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

SceneContext::~SceneContext() = default;

void SceneContext::Adopt(std::unique_ptr<Installer> installer)
{
    if (!installer)
        return;
    m_installers.push_back(installer.get());
    m_owned.push_back(std::move(installer));
}

void SceneContext::Adopt(Installer& installer) { m_installers.push_back(&installer); }

void SceneContext::Start()
{
    for (Installer* installer : m_installers) {
        try {
            installer->InstallBindings(m_container);
        } catch (const std::exception& error) {
            Debug::LogError(detail::TypeName(typeid(*installer)) + ".InstallBindings threw: " + error.what());
        } catch (...) {
            Debug::LogError(detail::TypeName(typeid(*installer)) + ".InstallBindings threw an unknown exception");
        }
    }
    m_container.Initialize();
}

void SceneContext::Tick() { m_container.Tick(); }

void SceneContext::LateTick() { m_container.LateTick(); }

} // namespace engine
