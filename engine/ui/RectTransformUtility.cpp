#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
    const Camera*, Vector3& worldPoint)
{
    // Reading the rectangle brings the placement of it and its parents up to date first.
    (void)rect.rect();
    // An overlay canvas looks along +z: cast from the screen point through the rectangle's plane.
    const Vector3 normal = rect.rotation() * Vector3::back();
    const Vector3 direction = Vector3::forward();
    const Vector3 origin(screenPoint, 0.0f);
    const float facing = Vector3::Dot(direction, normal);
    if (Mathf::Abs(facing) < 1e-6f)
        return false;
    const float distance = Vector3::Dot(rect.position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
    const Camera* camera, Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
    const Camera* camera)
{
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera*, Vector3 worldPoint) { return Vector2(worldPoint); }

} // namespace engine
