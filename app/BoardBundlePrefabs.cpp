/*
 * Waits for the all-loaded event, then asks the board items bundle for a prefab per catalogue slot
 * and stores those it finds. Initialize only subscribes; the catalogue is untouched until the
 * event fires or Apply is called directly.
 */
#include "app/BoardBundlePrefabs.h"

#include "board/BoardController.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/content/StatusEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <array>
#include <cstddef>

namespace app {

BoardBundlePrefabs::BoardBundlePrefabs(foundation::IPrefabSource& content, board::BoardController& board)
    : m_content(content)
    , m_board(&board)
{
}

void BoardBundlePrefabs::Initialize()
{
    m_allLoaded = foundation::StatusEvents::AllLoaded.Add([this] { Apply(); });
}

int BoardBundlePrefabs::Apply()
{
    if (!m_board)
        return 0;
    board::BoardPrefabCatalog& catalogue = m_board->prefabCatalog;
    // The position in this array is the index asked of the bundle: 0 is the default, 1 to 9 are A
    // to I, 10 is the extra prefab.
    const std::array<engine::Ref<engine::GameObject>*, 11> slots { &catalogue.defaultPrefab, &catalogue.prefabA,
        &catalogue.prefabB, &catalogue.prefabC, &catalogue.prefabD, &catalogue.prefabE, &catalogue.prefabF,
        &catalogue.prefabG, &catalogue.prefabH, &catalogue.prefabI, &catalogue.extraPrefab };
    int taken = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (engine::GameObject* prefab = m_content.FindPrefabAt(foundation::BundleKey::BoardItems, i)) {
            *slots[i] = prefab;
            ++taken;
        }
    }
    return taken;
}

} // namespace app
