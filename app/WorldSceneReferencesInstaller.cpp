#include "app/WorldSceneReferencesInstaller.h"

#include "engine/di/Container.h"
#include "world/TextConstantsWorld.h"
#include "world/UnitCommandController.h"
#include "world/WorldClock.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace app {

namespace {

template<typename T>
void BindReference(engine::Container& container, const engine::Ref<T>& reference, std::string_view id = {})
{
    if (!reference)
        return;
    auto binder = container.BindInstance(*reference);
    if (!id.empty())
        binder.WithId(std::string(id));
    binder.AsSingle();
}

// Injects the scene objects that take services once every installer has run, so that their
// services may be bound by any installer.
class SceneObjectInjection final : public engine::IInitializable {
public:
    SceneObjectInjection(engine::Container& container, world::WorldSceneReferences references)
        : m_container(container)
        , m_references(std::move(references))
    {
    }

    void Initialize() override
    {
        Inject(m_references.minimapCamera);
        Inject(m_references.skyDome);
        Inject(m_references.clockLight);
    }

private:
    template<typename T>
    void Inject(const engine::Ref<T>& object)
    {
        if (object)
            m_container.Inject(*object);
    }

    engine::Container& m_container;
    world::WorldSceneReferences m_references;
};

constexpr std::array<std::string_view, 5> AnchorIds {TextConstants::WorldAnchorId1, TextConstants::WorldAnchorId2,
    TextConstants::WorldAnchorId3, TextConstants::WorldAnchorId4, TextConstants::WorldAnchorId5};

} // namespace

void WorldSceneReferencesInstaller::InstallBindings(engine::Container& container)
{
    const world::WorldSceneReferences& refs = m_references;
    BindReference(container, refs.routineHost);
    for (std::size_t i = 0; i < refs.anchors.size(); ++i)
        BindReference(container, refs.anchors[i], AnchorIds[i]);
    BindReference(container, refs.toggleSpawner);
    BindReference(container, refs.modeGauge);
    BindReference(container, refs.modePanel);
    BindReference(container, refs.targetMarker);
    BindReference(container, refs.minimapCamera);
    BindReference(container, refs.skyDome);
    BindReference(container, refs.clockLight);
    container.BindInterfacesTo<SceneObjectInjection>()
        .FromMethod([refs](engine::Container& c) { return std::make_unique<SceneObjectInjection>(c, refs); })
        .AsSingle();
}

} // namespace app
