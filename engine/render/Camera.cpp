#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr Matrix4x4 kFlipZ = Matrix4x4::Scale({ 1.0f, 1.0f, -1.0f });

} // namespace

Camera::Camera() = default;

Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

void Camera::SetFieldOfView(float degrees)
{
    if (!std::isfinite(degrees)) {
        Debug::LogError("camera field of view must be a number; ignored");
        return;
    }
    m_fieldOfView = std::clamp(degrees, 0.00001f, 179.0f);
}

float Camera::aspect() const
{
    if (m_aspect > 0.0f)
        return m_aspect;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect)
{
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        Debug::LogError("camera aspect must be above 0; ignored");
        return;
    }
    m_aspect = aspect;
}

Rect Camera::pixelRect() const
{
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    const float left = Mathf::Clamp01(m_rect.xMin());
    const float right = Mathf::Clamp01(m_rect.xMax());
    const float bottom = Mathf::Clamp01(m_rect.yMin());
    const float top = Mathf::Clamp01(m_rect.yMax());
    return { left * screenWidth, bottom * screenHeight, std::max(0.0f, right - left) * screenWidth,
        std::max(0.0f, top - bottom) * screenHeight };
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

void Camera::ClipPlanes(float& nearPlane, float& farPlane) const
{
    nearPlane = m_orthographic ? m_nearClipPlane : std::max(m_nearClipPlane, 0.00001f);
    farPlane = std::max(m_farClipPlane, nearPlane + 0.00001f);
}

Matrix4x4 Camera::projectionMatrix() const
{
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    ClipPlanes(nearPlane, farPlane);
    const float ratio = aspect();
    if (m_orthographic) {
        const float size = m_orthographicSize;
        return Matrix4x4::Ortho(-size * ratio, size * ratio, -size, size, nearPlane, farPlane);
    }
    return Matrix4x4::Perspective(m_fieldOfView, ratio, nearPlane, farPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    const Transform& view = transform();
    return kFlipZ * Matrix4x4::Rotate(Quaternion::Inverse(view.rotation())) * Matrix4x4::Translate(-view.position());
}

Matrix4x4 Camera::cameraToWorldMatrix() const
{
    const Transform& view = transform();
    return Matrix4x4::TRS(view.position(), view.rotation(), Vector3::one()) * kFlipZ;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // A point in the camera's plane has no projection; its undivided coordinates keep a direction.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return { (clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z };
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const
{
    const float x = position.x * 2.0f - 1.0f;
    const float y = position.y * 2.0f - 1.0f;
    const float distance = position.z;
    const float ratio = aspect();
    Vector3 view;
    if (m_orthographic) {
        view = { x * m_orthographicSize * ratio, y * m_orthographicSize, -distance };
    } else {
        const float halfHeight = std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f);
        view = { x * halfHeight * ratio * distance, y * halfHeight * distance, -distance };
    }
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const
{
    const Rect pixels = pixelRect();
    return { pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f,
        pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f, position.z };
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const
{
    const Rect pixels = pixelRect();
    return { pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z };
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ScreenPointToRay(const Vector3& position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

Ray Camera::ViewportPointToRay(const Vector3& position) const
{
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    ClipPlanes(nearPlane, farPlane);
    const Vector3 origin = ViewportToWorldPoint({ position.x, position.y, nearPlane });
    if (m_orthographic)
        return Ray(origin, transform().forward());
    // Through the point one unit out: a tiny near plane would leave too short a direction.
    const Vector3 through = ViewportToWorldPoint({ position.x, position.y, 1.0f });
    return Ray(origin, through - transform().position());
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

Camera* Camera::main()
{
    for (Camera* camera : allCameras()) {
        if (camera->CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

} // namespace engine
