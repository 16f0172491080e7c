/*
 * Pushes its own factor onto the canvas beside it, so while the scaler is enabled a factor set
 * directly on that canvas lasts only until the next Apply.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace engine {

void CanvasScaler::SetScaleFactor(float factor)
{
    // NaN is refused here as well.
    if (!(factor > 0.0f)) {
        Debug::LogError("CanvasScaler: scale factor " + std::to_string(factor) + " must be above 0");
        return;
    }
    m_scaleFactor = factor;
    Apply();
}

void CanvasScaler::Apply()
{
    if (!isActiveAndEnabled())
        return;
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->SetScaleFactor(m_scaleFactor);
}

} // namespace engine
