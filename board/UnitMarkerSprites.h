#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <string_view>

namespace engine {
class Camera;
class GameObject;
class Sprite;
class Transform;
} // namespace engine

namespace board {

// A small billboard above a unit: a dark bar, a coloured fill that shows a fraction, and an icon
// above the bar when the unit may show one. Its sprites are made at run time, so it needs no
// assets. It turns to look the way its camera looks after every frame.
class UnitMarkerSprites : public engine::Behaviour {
public:
    static constexpr int BarSortingOrder = 10;
    static constexpr int IconSortingOrder = 20;
    static constexpr int DiamondSide = 16;
    static constexpr float MinFillWidth = 0.001f;

    // A generated diamond when none is set.
    std::shared_ptr<engine::Sprite> iconSprite;
    engine::Vector3 offset { 0.1f, 2.72f, 0.06f };
    float barWidth = 0.63f;
    float barHeight = 0.0825f;
    float iconSize = 0.7f;
    float iconGap = 0.06f;
    engine::Color backgroundColor { 0.15f, 0.15f, 0.15f, 0.85f };
    engine::Color fillColor { 0.2f, 0.85f, 0.25f, 0.95f };
    engine::Ref<engine::Camera> faceCamera;

    // Builds the marker once and shows the icon only while showIcon is set.
    void Attach(engine::Transform* unit, engine::Camera* camera, bool showIcon);
    // The fill shows current / maximum, clamped to 0 .. 1; 0 for a maximum below 1.
    void SetFill(int current, int maximum);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void EnsureBuilt();
    void LateUpdate() override;

    static float FillFraction(int current, int maximum);
    // One white sprite for every marker.
    static std::shared_ptr<engine::Sprite> WhiteSprite();
    static std::shared_ptr<engine::Sprite> MakeDiamondSprite();

    engine::Transform* Root() const { return m_root.get(); }
    engine::Transform* Fill() const { return m_fill.get(); }
    engine::SpriteRenderer* IconRenderer() const { return m_iconRenderer.get(); }

private:
    engine::GameObject& MakeSpriteChild(std::string_view name, std::shared_ptr<engine::Sprite> sprite,
        engine::Color colour, engine::Vector3 localPosition, engine::Vector3 localScale);
    void UpdateIconShown();

    engine::Ref<engine::Transform> m_root;
    engine::Ref<engine::Transform> m_fill;
    engine::Ref<engine::SpriteRenderer> m_iconRenderer;
    bool m_showIcon = false;
};

} // namespace board
