#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/content/Sprite.h"

namespace engine {
namespace {

// Sprites count their size in pixels per world unit against this many per interface unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

} // namespace

void Image::SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }

void Image::SetPixelsPerUnitMultiplier(float value)
{
    if (!(value > 0.0f)) {
        Debug::LogError("Image: pixelsPerUnitMultiplier must be above 0");
        return;
    }
    m_pixelsPerUnitMultiplier = value;
}

float Image::pixelsPerUnit() const
{
    const float spritePixels = overrideSprite() ? overrideSprite()->pixelsPerUnit() : kReferencePixelsPerUnit;
    return spritePixels / kReferencePixelsPerUnit * m_pixelsPerUnitMultiplier;
}

float Image::preferredWidth() const
{
    const auto& shown = overrideSprite();
    return shown ? shown->rect().width / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const
{
    const auto& shown = overrideSprite();
    return shown ? shown->rect().height / pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize()
{
    RectTransform* rect = rectTransform();
    if (!rect || !overrideSprite())
        return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
}

} // namespace engine
