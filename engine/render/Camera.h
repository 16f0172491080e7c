#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

enum class CameraClearFlags {
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// A view of the scene: where it looks from (its transform, scale ignored), how it projects, what
// it draws (culling mask, clear flags) and where on the screen (rect, a viewport in 0..1 of the
// screen). The camera looks along its transform's +z; its view space is right-handed with -z
// forward, as worldToCameraMatrix and projectionMatrix (clip z in -1..1) give it.
// Coordinates: screen points are pixels from the screen's lower left corner; viewport points are
// 0..1 across the camera's own rect; in both a z is the distance along the view direction in
// world units. Main thread only.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The vertical field of view in degrees, kept within 0.00001..179.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the view's height in world units, for the orthographic projection.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float nearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float farClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    // Width over height: of the pixel rect unless set; ResetAspect returns to that.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { m_aspect = 0.0f; }

    // Cameras draw in order of depth, lowest first.
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    const Color& backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
    int targetDisplay() const { return m_targetDisplay; }
    void SetTargetDisplay(int display) { m_targetDisplay = display; }
    bool allowHDR() const { return m_allowHDR; }
    void SetAllowHDR(bool allow) { m_allowHDR = allow; }
    bool forceIntoRenderTexture() const { return m_forceIntoRenderTexture; }
    void SetForceIntoRenderTexture(bool force) { m_forceIntoRenderTexture = force; }

    // The viewport, normalised to the screen; the part outside 0..1 is cut off when drawn.
    const Rect& rect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }
    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // A ray from the near plane through the point (z is ignored): from the camera's position
    // outwards in perspective, along the view direction in orthographic projection.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    // The first enabled camera tagged "MainCamera", lowest depth first; null when there is none.
    static Camera* main();
    // The enabled cameras by depth, lowest first (cameras of equal depth in the order they were
    // enabled).
    static std::vector<Camera*> allCameras();

private:
    void OnEnable() final;
    void OnDisable() final;
    // Near and far planes that a projection can use.
    void ClipPlanes(float& nearPlane, float& farPlane) const;

    float m_fieldOfView = 60.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    float m_aspect = 0.0f; // 0: follow the pixel rect
    float m_depth = 0.0f;
    int m_cullingMask = -1;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor { 0.19f, 0.30f, 0.47f, 0.0f };
    int m_targetDisplay = 0;
    bool m_allowHDR = true;
    bool m_forceIntoRenderTexture = false;
    Rect m_rect { 0.0f, 0.0f, 1.0f, 1.0f };
};

} // namespace engine
