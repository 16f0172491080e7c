/*
 * Drives the map panel with scripted clicks and typed text, and checks cell selection, the player
 * marker, picture switching, coordinate entry and closing. The fixture instantiates the panel
 * prefab over fakes for the units, the map data and the pictures, and collects the panel's two
 * events in vectors. Tests either send real input through DoubleClick() and Click() or call
 * SelectAt() directly where timing does not matter. The fakes' public fields set what the panel
 * sees, and the list of cells it asked about shows whether a selection got as far as the cell
 * table.
 */
#include "PanelTestSupport.h"
#include "engine/core/Subscription.h"

#include "engine/content/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Terrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/ClickableImage.h"
#include "ui/ports/IMapPictureSource.h"
#include "ui/ports/IScreen.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldMapData.h"
#include "ui/panels/MapPanel.h"
#include "ui/prefabs/PanelPrefabs.h"
#include "ui/screens/ScreenSwitcher.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

class FakeUnits final : public ui::IUnitCommandController {
public:
    Vector3 AvatarPosition() const override { return position; }
    Quaternion AvatarRotation() const override { return rotation; }
    void StopAvatar() override { }
    void SetCommandMode(bool) override { }
    std::string CurrentActionText() const override { return {}; }
    float CommandCooldown() const override { return 0; }

    Vector3 position;
    Quaternion rotation = Quaternion::identity();
};

class FakeMapData final : public ui::IWorldMapData {
public:
    // The position is ignored: a test sets the avatar's cell directly and needs no world scale.
    Vector2Int WorldToCell(Vector3) const override { return avatarCell; }
    bool CellKindIs10To16(Vector2Int cell) const override
    {
        // Each lookup is recorded, so an empty list proves that the panel never tried to select a
        // cell.
        asked.push_back(cell);
        return closedTableCells.contains(std::pair(cell.x, cell.y));
    }

    Vector2Int avatarCell;
    std::set<std::pair<int, int>> closedTableCells;
    mutable std::vector<Vector2Int> asked;
};

class FakePictures final : public ui::IMapPictureSource {
public:
    engine::Ref<engine::Texture2D> MapPicture(std::string_view name) const override
    {
        const auto found = textures.find(std::string(name));
        // An unknown name gives an empty reference, so a test only registers the pictures it cares
        // about.
        return found == textures.end() ? engine::Ref<engine::Texture2D>()
                                       : engine::Ref<engine::Texture2D>(found->second.get());
    }

    std::map<std::string, std::shared_ptr<engine::Texture2D>> textures;
};

class Screen final : public ui::IScreen {
public:
    void Enter() override { }
    void Exit() override { }
};

// The map panel prefab on an 800 x 600 screen: the panel is centred, and its 500 x 500 picture
// spans (50, 50) to (550, 550).
class MapPanelTest : public paneltest::PanelScene {
protected:
    MapPanelTest()
    {
        // Construct() and the map names come before the panel is shown and before the frame that
        // starts it.
        panel.Construct(pictures, units, mapData, switcher, worldScreen);
        panel.MapNames = {"map0", "map1", "map2", "map3", "terrain"};
        subscriptions += panel.CellClicked.Add([this](Vector2Int cell) { chosen.push_back(cell); });
        subscriptions += panel.PointClicked.Add([this](Vector2 point) { typed.push_back(point); });
        panel.SetVisible(true);
        Frame(); // Start wires the buttons
    }

    // Two clicks `gap` seconds apart. The event system delivers a click in the frame's input
    // step, before the frame's time advances, so the gap is the time of the two frames after the
    // first release.
    void DoubleClick(Vector2 point, float gap)
    {
        // Each ClickAt takes two frames, a press and a release, so the second starts at frame + 3.
        // With a gap of 0.29 the two middle frames last 0.145 each, and the releases lie 0.29
        // seconds apart.
        const int frame = engine::Time::frameCount();
        script.AtFrame(frame + 1).ClickAt(point).AtFrame(frame + 3).ClickAt(point);
        Frame(); // the first press
        Frame(gap / 2); // the first click's release
        Frame(gap / 2); // the second press
        Frame(); // the second click's release
        // Proves that all four input steps were consumed; a leftover release would otherwise leak
        // into the test's next frames.
        ASSERT_TRUE(script.finished());
    }

    bool CursorShown() const { return panel.Cursor->gameObject().activeSelf(); }
    bool ChooseShown() const { return panel.ChooseButton->gameObject().activeSelf(); }

    static constexpr Vector2 kCorner {50, 50};

    FakeUnits units;
    FakeMapData mapData;
    FakePictures pictures;
    ui::ScreenSwitcher switcher;
    Screen worldScreen;
    ui::MapPanel& panel
        = engine::GameObject::Instantiate(*ui::PanelPrefabs::BuildMapPanel().GetComponent<ui::MapPanel>(), &root());
    std::vector<Vector2Int> chosen;
    std::vector<Vector2> typed;
    // Declared last and so destroyed first, before the two vectors that the handlers write to.
    engine::Subscriptions subscriptions;
};

TEST_F(MapPanelTest, TwoClicksWithinTheDoubleClickTimeSelectTheCell)
{
    // Offset (35, 72) at ten units per cell gives cell (3, 7). The cursor stays at the clicked
    // point itself and does not snap to the cell's corner.
    DoubleClick(kCorner + Vector2(35, 72), 0.29f);
    EXPECT_EQ(panel.SelectedCell(), Vector2Int(3, 7));
    EXPECT_TRUE(CursorShown());
    EXPECT_EQ(panel.Cursor->anchoredPosition(), Vector2(35, 72));
    ASSERT_TRUE(ChooseShown());
    EXPECT_TRUE(chosen.empty()) << "a selection is only confirmed by the choose button";

    Click(*panel.ChooseButton);
    EXPECT_EQ(chosen, std::vector<Vector2Int> {Vector2Int(3, 7)});
}

TEST_F(MapPanelTest, TwoClicksFurtherApartSelectNothing)
{
    // Together with the 0.29 seconds of the test above, this pins the double click limit between
    // the two values.
    DoubleClick(kCorner + Vector2(35, 72), 0.31f);
    EXPECT_FALSE(CursorShown());
    EXPECT_FALSE(ChooseShown());
    EXPECT_TRUE(mapData.asked.empty());
}

TEST_F(MapPanelTest, ALoneFirstClickSelectsNothing)
{
    Click(kCorner + Vector2(35, 72));
    EXPECT_FALSE(CursorShown());
}

// The cell is the offset divided by ten and cut down: 9 gives 0, 10 gives 1, 499 gives 49. The
// lookup then uses five times the cell, so (49, 49) asks for table cell (245, 245).
TEST_F(MapPanelTest, CellsAreTenPictureUnitsFromTheLowerLeftCorner)
{
    const struct {
        Vector2 offset;
        Vector2Int cell;
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{9, 0}, {0, 0}},
        {{10, 0}, {1, 0}},
        {{260.7f, 0}, {26, 0}}, // right of the middle the fraction is cut off
        {{499, 499}, {49, 49}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        panel.SelectAt(kCorner + c.offset);
        EXPECT_EQ(panel.SelectedCell(), c.cell);
        EXPECT_EQ(mapData.asked.back(), Vector2Int(5 * c.cell.x, 5 * c.cell.y)) << "the cell table is 5 times finer";
    }
}

TEST_F(MapPanelTest, APointFarOffThePictureHasNoCell)
{
    panel.SelectAt(kCorner + Vector2(35, 72));
    // Neither value can become a cell index: converting NaN or a float beyond the int range to int
    // is undefined in C++. 3.0e38 is still finite, so a check for NaN and infinity alone would let
    // it through.
    panel.SelectAt({std::numeric_limits<float>::quiet_NaN(), 0});
    panel.SelectAt({3.0e38f, 0});
    EXPECT_EQ(panel.SelectedCell(), Vector2Int(3, 7));
    // Only the first, valid point reached the cell table; the other two were turned away before
    // the lookup and left the selection alone.
    EXPECT_EQ(mapData.asked.size(), 1u);
}

TEST_F(MapPanelTest, TheChooseButtonShowsOnlyForACellThatMayBeChosen)
{
    mapData.closedTableCells = {{10, 5}};
    panel.SelectAt(kCorner + Vector2(25, 15)); // cell (2, 1): table cell (10, 5)
    EXPECT_TRUE(CursorShown());
    EXPECT_FALSE(ChooseShown());
    // One cell to the right is cell (3, 1), which asks for table cell (15, 5). That one is not in
    // the closed set, so the button comes back.
    panel.SelectAt(kCorner + Vector2(35, 15));
    EXPECT_TRUE(ChooseShown());
}

TEST_F(MapPanelTest, ShowingPlacesAndTurnsTheMarkerAndHidesTheSelection)
{
    panel.SelectAt(kCorner + Vector2(35, 15));
    mapData.avatarCell = {3, 7};
    units.rotation = Quaternion::Euler(0, 90, 0);
    // The panel is already visible here. Showing it again must still refresh the marker and drop
    // the selection made above.
    panel.SetVisible(true);
    // The avatar's cell (3, 7) maps back to picture units at ten per cell, which is the cell's
    // lower left corner, (30, 70).
    EXPECT_EQ(panel.PlayerMarker->anchoredPosition(), Vector2(30, 70));
    // Compared by angle and with a tolerance, since the composed rotation carries rounding errors.
    EXPECT_LT(Quaternion::Angle(panel.PlayerMarker->rotation(), Quaternion::Euler(0, 180, 90)), 0.01f);
    EXPECT_FALSE(CursorShown());
    EXPECT_FALSE(ChooseShown());

    panel.SetVisible(false);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(MapPanelTest, InTerrainModeTheMarkerFollowsTheTerrainAndClicksAreIgnored)
{
    auto data = std::make_shared<engine::TerrainData>();
    // The terrain covers x from 100 to 1100 and z from 200 to 700; the middle figure is its height
    // and plays no part in the marker's place.
    data->SetSize({1000, 600, 500});
    engine::GameObject& terrainObject = engine::GameObject::Create("Terrain");
    terrainObject.transform().SetPosition({100, 0, 200});
    terrainObject.AddComponent<engine::Terrain>().SetTerrainData(data);
    terrainObject.AddComponent<engine::TerrainCollider>();
    Frame();

    panel.SetMapImage(ui::MapPanel::TerrainMapIndex);
    ASSERT_TRUE(panel.TerrainMode());
    units.position = {350, 0, 450}; // a quarter across the terrain and halfway up
    panel.SetVisible(true);
    // Across: (350 - 100) / 1000 = 0.25, times 500 gives 125. Up: (450 - 200) / 500 = 0.5, times
    // 500 gives 250.
    EXPECT_EQ(panel.PlayerMarker->anchoredPosition(), Vector2(125, 250));

    units.position = {-5000, 0, 0}; // no terrain there: the marker stays
    panel.SetVisible(true);
    EXPECT_EQ(panel.PlayerMarker->anchoredPosition(), Vector2(125, 250));

    // A gap of 0.1 is well within the double click limit, so it is terrain mode and not the timing
    // that stops the selection.
    DoubleClick(kCorner + Vector2(35, 72), 0.1f);
    EXPECT_FALSE(CursorShown());
    EXPECT_TRUE(mapData.asked.empty());

    panel.SetMapImage(1);
    EXPECT_FALSE(panel.TerrainMode());
}

TEST_F(MapPanelTest, SetMapImageShowsTheNamedPictureAndRefusesABadIndex)
{
    pictures.textures["map2"] = std::make_shared<engine::Texture2D>(4, 4);
    panel.SetMapImage(2);
    EXPECT_EQ(panel.MapImage->Image()->texture().get(), pictures.textures["map2"].get());

    // Captured only from here on, so the count covers just the two refused calls. Five names give
    // the indices 0 to 4, which makes 5 the first one past the end.
    engine::LogCapture log;
    panel.SetMapImage(5);
    panel.SetMapImage(-1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(panel.MapImage->Image()->texture().get(), pictures.textures["map2"].get());
}

TEST_F(MapPanelTest, TypedCoordinatesGoOutWithTheGoButtonWhenTheyAreNumbers)
{
    // The click gives the field the focus, and Drain() lets the typing finish before the next
    // click moves the focus on.
    Click(*panel.XField);
    Next().TypeText("12.5");
    Drain();
    Click(*panel.YField);
    Next().TypeText("-3");
    Drain();
    Click(*panel.GoButton);
    EXPECT_EQ(typed, std::vector<Vector2> {Vector2(12.5f, -3)});

    engine::LogCapture log;
    // The y field still holds -3, so a single unreadable coordinate is enough to hold back the
    // whole point.
    panel.XField->SetText("east");
    Click(*panel.GoButton);
    EXPECT_EQ(typed.size(), 1u) << "not a number: nothing is raised";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

TEST_F(MapPanelTest, TheOverlayAndTheCloseButton)
{
    panel.SetOverlayVisible(true);
    EXPECT_TRUE(panel.Overlay->activeSelf());
    panel.SetOverlayVisible(false);
    EXPECT_FALSE(panel.Overlay->activeSelf());

    Click(*panel.CloseButton);
    // Closing goes through the switcher to the screen that was handed to Construct().
    EXPECT_EQ(switcher.Current(), &worldScreen);
}

} // namespace
