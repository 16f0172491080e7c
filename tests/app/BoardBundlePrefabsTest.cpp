/*
 * Checks that board item prefabs read from the demo's files reach the board's catalogue only when
 * the content-loaded event is raised, and that a battle then builds its objects from them. The
 * files are served through a fake source, so the order of its name list decides which prefab lands
 * in which catalogue entry.
 */
#include "app/BoardBundlePrefabs.h"
#include "app/BoardScenePrefabs.h"

#include "board/BoardCellTag.h"
#include "board/BoardController.h"
#include "board/LayerUtility.h"
#include "foundation/content/StatusEvents.h"
#include "net/BoardState.h"

#include "engine/content/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/PlacementWorldFakes.h"
#include "tests/support/ScopedPersistentData.h"
#include "world/WorldObjectPrefabs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path DemoFolder = std::filesystem::path(CLIENT_SOURCE_DIR) / "content/demo";

// A file that cannot be opened gives an empty string, not an error, so callers must check what
// they build from it.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// The demo's board items, loaded from their files in the order of the bundle's name list.
TEST(BoardBundlePrefabs, TheBoardItemsFillTheCatalogueInSlotOrderOnceTheContentIsLoaded)
{
    // Locals are destroyed in reverse order, so these two outlive the content source and the
    // prefabs object below.
    support::ScopedPersistentData data;
    engine::Player player;
    // As the client scene does before the content loads.
    world::WorldObjectPrefabs::RegisterPrefabComponents();
    support::FakePrefabSource content;
    std::stringstream names(ReadFile(DemoFolder / "Resources/AssetNames/Prefab_BoardItems.txt"));
    for (std::string name; std::getline(names, name, ':');) {
        // Splitting at ':' keeps line breaks inside a name: "A:B\n" gives "A" and "B\n", and the
        // second must become "B" to match its file name.
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        content.names.push_back(name);
        content.prefabs[name]
            = engine::PrefabLoader::FromJson(ReadFile(DemoFolder / "bundles/prefab_boarditems/prefabs" / (name + ".json")), name);
        ASSERT_TRUE(content.prefabs[name]) << name;
    }
    // The checks below index the first two names; this also stops the test when the name list was
    // missing or empty.
    ASSERT_GE(content.names.size(), 2u);
    auto& board = *engine::GameObject::Instantiate(app::BoardScenePrefabs::BuildBoardController())
                       .GetComponent<board::BoardController>();
    // Kept from before Initialize, to compare after the event.
    engine::GameObject* sceneMark = board.prefabCatalog.extraPrefab.get();
    app::BoardBundlePrefabs prefabs(content, board);
    prefabs.Initialize();
    EXPECT_NE(board.prefabCatalog.defaultPrefab.get(), content.prefabs[content.names[0]]) << "not before the content";

    foundation::StatusEvents::RaiseAllLoaded();
    EXPECT_EQ(board.prefabCatalog.defaultPrefab.get(), content.prefabs[content.names[0]]);
    EXPECT_EQ(board.prefabCatalog.prefabA.get(), content.prefabs[content.names[1]]);
    EXPECT_EQ(board.prefabCatalog.extraPrefab.get(), sceneMark) << "the bundle has no mark";

    // A kind-1 object of a battle is the bundle's, seen and clicked on the board layer.
    net::BoardState state;
    state.Columns = 3;
    state.Rows = 2;
    state.Objects = std::vector<net::BoardObjectEntry> { { 1, 1, 1 } };
    board.StartWithState(state);
    ASSERT_EQ(board.Objects().size(), 1u);
    engine::GameObject& object = board.Objects().front()->gameObject();
    // A prefix match, so the instance's name may carry a suffix. The second name is expected
    // because kind 1 uses prefabA.
    EXPECT_TRUE(object.name().starts_with(content.names[1])) << object.name();
    EXPECT_EQ(object.layer(), board::LayerUtility::BoardLayer);
    EXPECT_FALSE(object.GetComponentsInChildren<engine::MeshRenderer>().empty());
    EXPECT_NE(object.GetComponent<engine::Collider>(), nullptr) << "the tag's object takes the click";
    board.SetRunning(false);
}

} // namespace
