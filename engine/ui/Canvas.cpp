/*
 * Keeps a registry of the enabled canvases and lays out their trees once per frame. Enabling a
 * canvas hooks ForceUpdateCanvases into the current player's Render phase if that is not done yet,
 * and disabling the last one removes the hook. Each update fits the root overlay canvases to the
 * Screen before it runs layouts, so these see current sizes. Scale and sorting are resolved
 * through rootCanvas, which walks the parents at each call, so reparenting needs no bookkeeping
 * here.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

struct CanvasRegistry {
    std::vector<Canvas*> enabled;
    Player* hookedPlayer = nullptr;
    Subscription hook;
};

CanvasRegistry& Registry()
{
    static CanvasRegistry registry;
    return registry;
}

// The frame's layout step runs while any canvas is enabled.
void HookFrame()
{
    CanvasRegistry& registry = Registry();
    Player* player = Player::TryCurrent();
    // Without a player nothing is hooked, and the next canvas to be enabled tries again; a
    // different player replaces the old hook.
    if (!player || registry.hookedPlayer == player)
        return;
    registry.hookedPlayer = player;
    registry.hook = player->AddHook(FramePhase::Render, [] { Canvas::ForceUpdateCanvases(); });
}

void UnhookFrame()
{
    CanvasRegistry& registry = Registry();
    registry.hook.Reset();
    registry.hookedPlayer = nullptr;
}

} // namespace

Canvas::Canvas() = default;


// The registry holds plain pointers, so a canvas still listed must take itself out before it dies.
Canvas::~Canvas()
{
    if (m_registered)
        OnDisable();
}

void Canvas::SetRenderMode(RenderMode mode)
{
    if (mode != RenderMode::ScreenSpaceOverlay)
        Debug::LogWarning("Canvas " + gameObject().name()
            + ": only screen-space overlay canvases are laid out and take pointer input");
    m_renderMode = mode;
    FitToScreen();
}

float Canvas::scaleFactor() const
{
    const Canvas& root = rootCanvas();
    return root.m_scaleFactor;
}

void Canvas::SetScaleFactor(float factor)
{
    // Written as a negation so that NaN is refused too.
    if (!(factor > 0.0f)) {
        Debug::LogError("Canvas " + gameObject().name() + ": scale factor " + std::to_string(factor)
            + " must be above 0; it stays " + std::to_string(m_scaleFactor));
        return;
    }
    m_scaleFactor = factor;
    FitToScreen();
}

// Goes on to the top instead of stopping at the first match, so the highest enabled canvas wins:
// with A above B above C, C gets A. Disabled canvases above are passed over.
Canvas& Canvas::rootCanvas() const
{
    const Canvas* root = this;
    for (const Transform* node = transform().parent(); node; node = node->parent()) {
        for (Canvas* canvas : node->gameObject().GetComponents<Canvas>()) {
            if (canvas->isActiveAndEnabled())
                root = canvas;
        }
    }
    return const_cast<Canvas&>(*root);
}

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

int Canvas::effectiveSortingOrder() const
{
    if (m_overrideSorting || isRootCanvas())
        return m_sortingOrder;
    // Canvases in between do not count, even if they override their own sorting.
    return rootCanvas().m_sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::FitToScreen()
{
    if (!m_registered || m_renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas())
        return;
    RectTransform* rect = rectTransform();
    if (!rect)
        return;
    // Runs every frame: write only what differs, so an unchanged canvas does not touch its tree.
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!(screen.x > 0.0f && screen.y > 0.0f))
        return;
    // A 1920 by 1080 screen at factor 2 gives size 960 by 540, scale 2 and position (960, 540).
    // With the anchors at zero and the pivot centred, the scaled rectangle spans (0, 0) to (1920,
    // 1080).
    const Vector3 scale(m_scaleFactor, m_scaleFactor, m_scaleFactor);
    if (rect->anchorMin() != Vector2::zero())
        rect->SetAnchorMin(Vector2::zero());
    if (rect->anchorMax() != Vector2::zero())
        rect->SetAnchorMax(Vector2::zero());
    if (rect->pivot() != Vector2(0.5f, 0.5f))
        rect->SetPivot(Vector2(0.5f, 0.5f));
    if (rect->sizeDelta() != screen / m_scaleFactor)
        rect->SetSizeDelta(screen / m_scaleFactor);
    if (rect->localRotation() != Quaternion::identity())
        rect->SetLocalRotation(Quaternion::identity());
    if (rect->localScale() != scale)
        rect->SetLocalScale(scale);
    if (rect->anchoredPosition() != screen * 0.5f)
        rect->SetAnchoredPosition(screen * 0.5f);
}

std::vector<Ref<Canvas>> Canvas::EnabledSnapshot()
{
    // Copied because fitting or layout can enable, disable or destroy canvases, which would upset
    // a loop over the live list; callers test each Ref before using it.
    const auto& enabled = Registry().enabled;
    return std::vector<Ref<Canvas>>(enabled.begin(), enabled.end());
}

void Canvas::FitRootsToScreen()
{
    for (auto& canvas : EnabledSnapshot()) {
        if (canvas)
            canvas->FitToScreen();
    }
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return Registry().enabled; }

void Canvas::OnEnable()
{
    // Registration precedes FitToScreen, which ignores an unregistered canvas; the test keeps the
    // list free of duplicates.
    if (!m_registered) {
        m_registered = true;
        Registry().enabled.push_back(this);
        HookFrame();
    }
    if (!rectTransform())
        Debug::LogWarning("Canvas on " + gameObject().name() + " has no RectTransform; add one before the canvas");
    FitToScreen();
}

void Canvas::OnDisable()
{
    if (!m_registered)
        return;
    m_registered = false;
    auto& enabled = Registry().enabled;
    std::erase(enabled, this);
    if (enabled.empty())
        UnhookFrame();
}

void Canvas::ForceUpdateCanvases()
{
    FitRootsToScreen();
    for (auto& canvas : EnabledSnapshot()) {
        if (!canvas || canvas->m_renderMode != RenderMode::ScreenSpaceOverlay || !canvas->isRootCanvas())
            continue;
        if (RectTransform* rect = canvas->rectTransform())
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // Comes last, so rebuilds queued while fitting or laying out are still done in this update.
    LayoutRebuilder::RebuildPending();
}

} // namespace engine
