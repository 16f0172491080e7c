#include "ui/panels/MapPanel.h"

#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Terrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/text/NumberText.h"
#include "foundation/PhysicsExtensions.h"
#include "ui/widgets/ClickableImage.h"
#include "ui/ports/IMapPictureSource.h"
#include "ui/ports/IUnitCommandController.h"
#include "ui/ports/IWorldMapData.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsPanels.h"

#include <cmath>
#include <memory>
#include <string>

namespace ui {

namespace {

constexpr float kFarOff = 1.0e7f;

void SetActive(const engine::Component* component, bool active)
{
    if (component)
        component->gameObject().SetActive(active);
}

// The engine's image takes shared textures while the content hands out handles to the textures
// it keeps loaded; the picture is not owned here and stays with the content.
std::shared_ptr<engine::Texture> Borrowed(const engine::Ref<engine::Texture2D>& texture)
{
    return std::shared_ptr<engine::Texture>(std::shared_ptr<void>(), texture.get());
}

// A point far off the picture (or not a number) has no cell; it must not reach the conversion.
bool Truncatable(float value) { return std::isfinite(value) && std::fabs(value) < kFarOff; }

} // namespace


void MapPanel::Construct(IMapPictureSource& pictures, IUnitCommandController& units, IWorldMapData& mapData,
    ScreenSwitcher& switcher, IScreen& closeScreen)
{
    m_pictures = &pictures;
    m_units = &units;
    m_mapData = &mapData;
    m_switcher = &switcher;
    m_closeScreen = &closeScreen;
}

void MapPanel::Start()
{
    if (CloseButton)
        CloseButton->onClick.AddListener([this] {
            if (m_switcher)
                m_switcher->Show(m_closeScreen);
        });
    if (MapImage)
        m_subscriptions += MapImage->Clicked.Add([this](const engine::PointerEventData& data) { OnMapClicked(data); });
    if (ChooseButton)
        ChooseButton->onClick.AddListener([this] { CellClicked.Raise(m_selectedCell); });
    if (GoButton)
        GoButton->onClick.AddListener([this] { SubmitTypedPoint(); });
}

void MapPanel::SetVisible(bool visible)
{
    if (visible) {
        SetActive(Cursor.get(), false);
        SetActive(ChooseButton.get(), false);
        PlaceMarker();
    }
    gameObject().SetActive(visible);
}

void MapPanel::SetMapImage(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= MapNames.size()) {
        engine::Debug::LogError(std::string(TextConstants::MapIndexOutOfRangeLog) + std::to_string(index));
        return;
    }
    m_terrainMode = index == TerrainMapIndex;
    if (!m_pictures || !MapImage)
        return;
    MapImage->SetTexture(Borrowed(m_pictures->MapPicture(MapNames[static_cast<size_t>(index)])));
}

void MapPanel::SetOverlayVisible(bool visible)
{
    if (Overlay)
        Overlay->SetActive(visible);
}

void MapPanel::OnMapClicked(const engine::PointerEventData& eventData)
{
    const float now = engine::Time::time();
    if (now - m_lastClickTime < DoubleClickSeconds && ClickSelectEnabled)
        SelectAt(eventData.position);
    m_lastClickTime = now;
}

void MapPanel::SelectAt(engine::Vector2 screenPoint)
{
    engine::RectTransform* picture = PictureRect();
    if (m_terrainMode || !picture || !Cursor)
        return;
    SetActive(Cursor.get(), true);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*picture, screenPoint, nullptr, local)
        || !Truncatable(local.x) || !Truncatable(local.y))
        return;
    const engine::Rect rect = picture->rect();
    const int a = static_cast<int>(local.x) + static_cast<int>(rect.width) / 2;
    const int b = static_cast<int>(local.y) + static_cast<int>(rect.height) / 2;
    Cursor->SetAnchoredPosition({static_cast<float>(a), static_cast<float>(b)});
    m_selectedCell = {a / CellUnits, b / CellUnits};
    const bool closed = m_mapData
        && m_mapData->CellKindIs10To16({CellTableScale * m_selectedCell->x, CellTableScale * m_selectedCell->y});
    SetActive(ChooseButton.get(), !closed);
}

engine::RectTransform* MapPanel::PictureRect() const
{
    return MapImage ? dynamic_cast<engine::RectTransform*>(&MapImage->transform()) : nullptr;
}

void MapPanel::PlaceMarker()
{
    engine::RectTransform* picture = PictureRect();
    if (!m_units || !picture || !PlayerMarker)
        return;
    const engine::Vector3 avatar = m_units->AvatarPosition();
    if (m_terrainMode) {
        // Without terrain under the avatar the marker stays where it was.
        if (const auto* terrain = foundation::PhysicsExtensions::RaycastForComponent<engine::Terrain>(avatar);
            terrain && terrain->terrainData()) {
            const engine::Rect rect = picture->rect();
            const engine::Vector3 origin = terrain->transform().position();
            const engine::Vector3 size = terrain->terrainData()->size();
            PlayerMarker->SetAnchoredPosition(
                {rect.width * (avatar.x - origin.x) / size.x, rect.height * (avatar.z - origin.z) / size.z});
        }
    } else if (m_mapData) {
        const engine::Vector2Int cell = m_mapData->WorldToCell(avatar);
        PlayerMarker->SetAnchoredPosition(
            {static_cast<float>(cell.x) * CellUnits, static_cast<float>(cell.y) * CellUnits});
    }
    // The marker points the way the avatar faces: its yaw turns the marker in the picture's plane.
    const float yaw = m_units->AvatarRotation().eulerAngles().y;
    PlayerMarker->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, yaw));
}

void MapPanel::SubmitTypedPoint()
{
    const auto x = XField ? foundation::NumberText::ParseFloat(XField->text()) : std::nullopt;
    const auto y = YField ? foundation::NumberText::ParseFloat(YField->text()) : std::nullopt;
    if (!x || !y) {
        engine::Debug::LogWarning(TextConstants::MapCoordinatesRefusedLog);
        return;
    }
    PointClicked.Raise({*x, *y});
}

} // namespace ui
