/*
 * Builds a small marker under its own transform and keeps it turned with the camera. EnsureBuilt
 * makes the root, background, fill and icon on first need; Attach and SetFill both call it, so
 * either may come first. SetFill then resizes and shifts the fill, while UpdateIconShown combines
 * the flag from Attach with the sprite from SetIcon. LateUpdate applies offset and rotation again
 * each frame.
 */
#include "board/UnitMarkerSprites.h"

#include "board/LayerUtility.h"
#include "board/TextConstantsBoard.h"

#include "engine/content/Sprite.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {
constexpr int WhiteSide = 4;
}

void UnitMarkerSprites::Attach(engine::Transform*, engine::Camera* camera, bool showIcon)
{
    faceCamera = camera;
    m_showIcon = showIcon;
    // On a second call this returns at once, so the two lines after it are what bring a changed
    // offset or flag to the existing marker.
    EnsureBuilt();
    m_root->SetLocalPosition(offset);
    UpdateIconShown();
}

float UnitMarkerSprites::FillFraction(int current, int maximum)
{
    // Keeps zero out of the division. Otherwise 30 of 40 gives 0.75, 50 of 40 is clamped to 1 and
    // a negative current to 0.
    if (maximum < 1)
        return 0.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f);
}

void UnitMarkerSprites::SetFill(int current, int maximum)
{
    EnsureBuilt();
    const float fraction = FillFraction(current, maximum);
    if (!m_fill)
        return;
    // The scale serves as the size and the fill is centred on its position, so it moves left by
    // half of what it loses. With barWidth 0.63 and a fraction of 0.75 it is 0.4725 wide at x
    // -0.07875, which keeps its left edge at -0.315. MinFillWidth keeps the width above zero for
    // an empty bar.
    m_fill->SetLocalScale({ std::max(MinFillWidth, fraction * barWidth), barHeight, 1.0f });
    // Flush with the bar's left end.
    m_fill->SetLocalPosition({ (fraction - 1.0f) * 0.5f * barWidth, m_fill->localPosition().y, -0.01f });
}

void UnitMarkerSprites::SetIcon(std::shared_ptr<engine::Sprite> sprite)
{
    iconSprite = std::move(sprite);
    // Before the build the sprite just waits in iconSprite, and a null there makes EnsureBuilt use
    // the diamond. After the build a null hides the icon.
    if (m_iconRenderer)
        m_iconRenderer->SetSprite(iconSprite);
    UpdateIconShown();
}

void UnitMarkerSprites::UpdateIconShown()
{
    if (m_iconRenderer)
        m_iconRenderer->SetEnabled(m_showIcon && iconSprite != nullptr);
}

std::shared_ptr<engine::Sprite> UnitMarkerSprites::WhiteSprite()
{
    static std::shared_ptr<engine::Sprite> cached;
    // The static pointer can outlast the engine's sprite, so a dead one is made anew.
    if (!cached || !cached->IsAlive()) {
        auto texture = std::make_shared<engine::Texture2D>(WhiteSide, WhiteSide);
        for (int y = 0; y < WhiteSide; ++y) {
            for (int x = 0; x < WhiteSide; ++x)
                texture->SetPixel(x, y, engine::Color::white());
        }
        texture->Apply();
        cached = engine::Sprite::Create(texture, engine::Rect(0, 0, WhiteSide, WhiteSide), { 0.5f, 0.5f },
            static_cast<float>(WhiteSide));
    }
    return cached;
}

std::shared_ptr<engine::Sprite> UnitMarkerSprites::MakeDiamondSprite()
{
    auto texture = std::make_shared<engine::Texture2D>(DiamondSide, DiamondSide);
    constexpr float Centre = (DiamondSide - 1) * 0.5f;
    for (int y = 0; y < DiamondSide; ++y) {
        for (int x = 0; x < DiamondSide; ++x) {
            // Counting distance as |dx| + |dy| gives a diamond. Centre is 7.5 for 16 pixels: pixel
            // (1, 7) with 6.5 + 0.5 is inside, (0, 7) with 7.5 + 0.5 is not.
            const bool inside = std::fabs(x - Centre) + std::fabs(y - Centre) <= Centre;
            texture->SetPixel(x, y, inside ? engine::Color(1.0f, 0.85f, 0.2f, 1.0f) : engine::Color(0, 0, 0, 0));
        }
    }
    texture->Apply();
    texture->SetFilterMode(engine::FilterMode::Point);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, DiamondSide, DiamondSide), { 0.5f, 0.5f },
        static_cast<float>(DiamondSide));
}

engine::GameObject& UnitMarkerSprites::MakeSpriteChild(std::string_view name, std::shared_ptr<engine::Sprite> sprite,
    engine::Color colour, engine::Vector3 localPosition, engine::Vector3 localScale)
{
    engine::GameObject& child = engine::GameObject::Create(std::string(name), m_root.get());
    child.transform().SetLocalPosition(localPosition);
    child.transform().SetLocalScale(localScale);
    auto& renderer = child.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetColor(colour);
    renderer.SetSortingOrder(BarSortingOrder);
    return child;
}

void UnitMarkerSprites::EnsureBuilt()
{
    if (m_root)
        return;
    std::shared_ptr<engine::Sprite> white = WhiteSprite();
    engine::GameObject& root = engine::GameObject::Create(std::string(TextConstants::MarkerRootName));
    root.transform().SetParent(&transform(), false);
    root.transform().SetLocalPosition(offset);
    root.transform().SetLocalRotation(engine::Quaternion::identity());
    root.transform().SetLocalScale(engine::Vector3::one());
    m_root = root.transform();
    MakeSpriteChild(TextConstants::MarkerBackgroundName, white, backgroundColor, {}, { barWidth, barHeight, 1.0f });
    m_fill = MakeSpriteChild(TextConstants::MarkerFillName, white, fillColor, { 0.0f, 0.0f, -0.01f },
        { barWidth, barHeight, 1.0f })
                 .transform();
    engine::GameObject& icon = engine::GameObject::Create(std::string(TextConstants::MarkerIconName), m_root.get());
    icon.transform().SetLocalPosition({ 0.0f, barHeight * 0.5f + iconGap + iconSize * 0.5f, -0.02f });
    icon.transform().SetLocalScale({ iconSize, iconSize, 1.0f });
    auto& iconRenderer = icon.AddComponent<engine::SpriteRenderer>();
    if (!iconSprite)
        iconSprite = MakeDiamondSprite();
    iconRenderer.SetSprite(iconSprite);
    iconRenderer.SetSortingOrder(IconSortingOrder);
    m_iconRenderer = iconRenderer;
    UpdateIconShown();
    // Comes last because the children must exist to be given the layer too.
    LayerUtility::SetLayerRecursive(root, LayerUtility::BoardLayer);
}

void UnitMarkerSprites::LateUpdate()
{
    if (!m_root)
        return;
    m_root->SetLocalPosition(offset);
    // Sets the world rotation, so a turning unit does not turn its marker. Without a camera the
    // marker keeps its rotation relative to the unit.
    if (faceCamera)
        m_root->SetRotation(engine::Quaternion::LookRotation(faceCamera->transform().forward(), engine::Vector3::up()));
}

} // namespace board
