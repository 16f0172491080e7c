/*
 * Makes objects that already stand in the world scene available for injection, by binding the
 * instances held in the scene references. Each one goes through a single helper that passes over
 * unassigned references, so a partly filled scene still gets through the installation.
 */
#include "app/WorldSceneReferencesInstaller.h"

#include "net/ServerConnection.h"

#include "engine/di/Container.h"
#include "world/TextConstantsWorld.h"
#include "world/UnitCommandController.h"
#include "world/WorldClock.h"

#include <array>
#include <string>
#include <string_view>

namespace app {

namespace {

template<typename T>
void BindReference(engine::Container& container, const engine::Ref<T>& reference, std::string_view id = {})
{
    // Must come before the dereference below, which needs an assigned object.
    if (!reference)
        return;
    auto binder = container.BindInstance(*reference);
    // The anchors share one type, so only the identifier tells their bindings apart.
    if (!id.empty())
        binder.WithId(std::string(id));
    binder.AsSingle();
}

constexpr std::array<std::string_view, 5> AnchorIds {TextConstants::WorldAnchorId1, TextConstants::WorldAnchorId2,
    TextConstants::WorldAnchorId3, TextConstants::WorldAnchorId4, TextConstants::WorldAnchorId5};

} // namespace

void WorldSceneReferencesInstaller::InstallBindings(engine::Container& container)
{
    const world::WorldSceneReferences& refs = m_references;
    BindReference(container, refs.routineHost);
    // The index pairs anchor and identifier: anchors[0] is bound under WorldAnchorId1. AnchorIds
    // has five entries, so there must be no more than five anchors.
    for (std::size_t i = 0; i < refs.anchors.size(); ++i)
        BindReference(container, refs.anchors[i], AnchorIds[i]);
    BindReference(container, refs.toggleManager);
    BindReference(container, refs.modeGauge);
    BindReference(container, refs.modePanel);
    BindReference(container, refs.targetMarker);
    BindReference(container, refs.minimapCamera);
    BindReference(container, refs.skyDome);
    BindReference(container, refs.clockLight);
}

} // namespace app
