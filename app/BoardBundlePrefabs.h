#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Lifecycle.h"

namespace board {
class BoardController;
}

namespace foundation {
class IPrefabSource;
}

namespace app {

// The board objects of the content: once every bundle is loaded, the board items bundle's prefabs
// fill the board's prefab catalogue in the catalogue's slot order (the default, then the slots
// of the kinds, then the mark's prefab). A slot the bundle has no prefab for keeps what the
// scene gave it. Main thread only.
class BoardBundlePrefabs final : public engine::IInitializable {
public:
    BoardBundlePrefabs(foundation::IPrefabSource& content, board::BoardController& board);

    void Initialize() override;
    // Fills the catalogue from the loaded content; what it took, by slot count.
    int Apply();

private:
    foundation::IPrefabSource& m_content;
    engine::Ref<board::BoardController> m_board;
    engine::Subscription m_allLoaded;
};

} // namespace app
