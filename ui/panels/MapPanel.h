#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "ui/ports/IPanelView.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputField;
class PointerEventData;
class RectTransform;
} // namespace engine

namespace ui {

class ClickableImage;
class IMapPictureSource;
class IScreen;
class IUnitCommandController;
class IWorldMapData;
class ScreenSwitcher;

// The world map window: a map picture with a marker for the avatar (placed and turned from its
// world position and heading), a double click on the picture that picks a map cell (confirmed
// with the choose button, which shows only for a cell that may be chosen), and two fields for
// typed coordinates. The chosen cell and typed points go to the world controller through
// CellClicked and PointClicked.
//
// Picture coordinates are measured from the picture's lower-left corner in picture units; one map
// cell is 10 units, and the map data's cell table is 5 times finer than the map cells. The marker
// and the cursor are anchored at the picture's lower-left corner. Main thread only.
class MapPanel : public engine::Behaviour, public IPanelView {
public:
    static constexpr float DoubleClickSeconds = 0.3f;
    static constexpr int CellUnits = 10;
    static constexpr int CellTableScale = 5;
    // The map index whose picture is the terrain: the marker follows the terrain, clicks are off.
    static constexpr int TerrainMapIndex = 4;

    MapPanel() = default;

    void Construct(IMapPictureSource& pictures, IUnitCommandController& units, IWorldMapData& mapData,
        ScreenSwitcher& switcher, IScreen& closeScreen);

    engine::Event<engine::Vector2Int> CellClicked;
    engine::Event<engine::Vector2> PointClicked;

    engine::Ref<engine::RectTransform> PlayerMarker;
    engine::Ref<engine::RectTransform> Cursor;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> ChooseButton;
    engine::Ref<ClickableImage> MapImage;
    engine::Ref<engine::GameObject> Overlay;
    engine::Ref<engine::InputField> XField;
    engine::Ref<engine::InputField> YField;
    engine::Ref<engine::Button> GoButton;
    // The picture names by map index.
    std::vector<std::string> MapNames;
    // Clicks on the picture are handled only while this is set.
    bool ClickSelectEnabled = true;

    void Start() override;

    // Showing hides the cursor and the choose button and re-places the marker, then the panel's
    // object is activated; hiding deactivates it.
    void SetVisible(bool visible) override;
    // Shows the picture MapNames[index]; index 4 is terrain mode. An index outside the names is a
    // logged error and changes nothing.
    void SetMapImage(int index);
    void SetOverlayVisible(bool visible);
    // Two clicks less than 0.3 s apart (engine time) select at the second click's position.
    void OnMapClicked(const engine::PointerEventData& eventData);
    // Puts the cursor on the picture under the screen point and makes its cell the selected one;
    // raises nothing. Ignored in terrain mode.
    void SelectAt(engine::Vector2 screenPoint);

    bool TerrainMode() const { return m_terrainMode; }
    engine::Vector2Int SelectedCell() const { return m_selectedCell; }

private:
    engine::RectTransform* PictureRect() const;
    void PlaceMarker();
    void SubmitTypedPoint();

    engine::Transient<IMapPictureSource*> m_pictures;
    engine::Transient<IUnitCommandController*> m_units;
    engine::Transient<IWorldMapData*> m_mapData;
    engine::Transient<ScreenSwitcher*> m_switcher;
    engine::Transient<IScreen*> m_closeScreen;
    engine::Transient<bool> m_terrainMode;
    // No click yet: a first click is never the second of a double click.
    float m_lastClickTime = -std::numeric_limits<float>::infinity();
    engine::Transient<engine::Vector2Int> m_selectedCell;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
