#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of an interface tree. A root canvas (one with no canvas above it) in overlay mode
// covers the Screen: its rectangle is the screen size divided by the scale factor, placed so
// that world space is screen pixels (y up from the bottom). It follows the Screen's size each
// frame (and in ForceUpdateCanvases). Only overlay canvases are laid out
// and hit by pointers; the other modes are kept as set. Canvases draw (and take pointers) in
// ascending sortingOrder; a nested canvas follows its root unless it overrides the sorting.
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    // The root canvas's scale factor (nested canvases report their root's). Must be above 0.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    bool isRootCanvas() const;
    // This canvas when it is a root, else the topmost enabled canvas above it.
    Canvas& rootCanvas() const;
    // The order a pointer sees this canvas in: its own when it is a root or overrides sorting.
    int effectiveSortingOrder() const;
    RectTransform* rectTransform() const;

    // Fits the root canvases to the Screen, lays out every enabled canvas and runs the pending
    // layout rebuilds now. The frame loop does the same once per frame, after LateUpdate.
    static void ForceUpdateCanvases();
    // Fits the root overlay canvases to the Screen's current size.
    static void FitRootsToScreen();
    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Gives a root overlay canvas the screen's rectangle.
    void FitToScreen();
    static std::vector<Ref<Canvas>> EnabledSnapshot();

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.0f;
    engine::Transient<bool> m_registered;
};

} // namespace engine
