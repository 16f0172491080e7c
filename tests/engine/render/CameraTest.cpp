/*
 * Checks the conversions between world, view, viewport and screen space, the choice of the main
 * camera, and the screen, quality and system settings. The camera tests compare independent routes
 * to one result, such as a ray against an unprojected point, or the projection matrix against the
 * viewport mapping. Screen, quality and system values are static and outlive a test, so tests set
 * what they depend on or put changed values back.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Player;
using engine::QualitySettings;
using engine::Ray;
using engine::Screen;
using engine::ShadowQuality;
using engine::SystemInfo;
using engine::Vector3;
using engine::Vector4;
using engine::test::Near;

class CameraTest : public ::testing::Test {
protected:
    // The pixel numbers in the tests count on this size, with the centre at (640, 360), whatever
    // resolution an earlier test left behind.
    CameraTest() { Screen::SetResolution(1280, 720, false); }

    Camera& MakeCamera(const char* name, Vector3 position = {}, Vector3 euler = {})
    {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    // The distance from a point to the ray's line.
    static float Off(const Ray& ray, Vector3 point)
    {
        // Takes away the part of the offset that runs along the ray; the length of the rest is the
        // distance. This holds only for a direction of length 1.
        const Vector3 offset = point - ray.origin;
        return (offset - ray.direction * Vector3::Dot(offset, ray.direction)).magnitude();
    }

    Player player;
};

TEST_F(CameraTest, ScreenPointsTurnIntoRaysAndBack)
{
    for (bool orthographic : { false, true }) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        // All three angles are non-zero, so a swapped axis or rotation order would show.
        Camera& camera = MakeCamera("camera", { 1, 2, 3 }, { 10, 20, 5 });
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(4);
        // The centre, two opposite corners and one point off both axes.
        for (Vector3 screen : { Vector3 { 640, 360, 0 }, Vector3 { 0, 0, 0 }, Vector3 { 1280, 720, 0 }, Vector3 { 100, 600, 0 } }) {
            SCOPED_TRACE(::testing::PrintToString(screen));
            const Ray ray = camera.ScreenPointToRay(screen);
            // The z of a screen point is the depth in front of the camera, not a pixel value.
            EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClipPlane(), 1e-4f) << "starts on the near plane";
            for (float distance : { 0.3f, 5.0f, 250.0f }) {
                const Vector3 world = camera.ScreenToWorldPoint({ screen.x, screen.y, distance });
                // Float error grows with distance, so both tolerances do too. The pixel tolerance
                // below is about 0.01 at depth 0.3 and 0.26 at depth 250.
                EXPECT_LT(Off(ray, world), 1e-4f * distance) << "the ray passes through every depth of the point";
                const Vector3 back = camera.WorldToScreenPoint(world);
                EXPECT_TRUE(Near(back, { screen.x, screen.y, distance }, 1e-2f * (1 + distance / 10)));
            }
            // Only orthographic rays run parallel to the view direction; perspective rays spread
            // out from the camera.
            if (orthographic) {
                EXPECT_TRUE(Near(ray.direction, camera.transform().forward(), 1e-5f));
            }
        }
        engine::Object::DestroyImmediate(camera.gameObject());
    }
}

TEST_F(CameraTest, ProjectionMatchesTheViewportMapping)
{
    for (bool orthographic : { false, true }) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = MakeCamera("camera", { -4, 1, 2 }, { 30, -60, 0 });
        camera.SetOrthographic(orthographic);
        // Seven units ahead and 1.5 to the right, with no upward part. That is why view z must be
        // -7 and the viewport point must lie right of the centre at middle height.
        const Vector3 world = camera.transform().position() + camera.transform().forward() * 7 + camera.transform().right() * 1.5f;
        const Vector3 view = camera.worldToCameraMatrix().MultiplyPoint3x4(world);
        EXPECT_NEAR(view.z, -7.0f, 1e-4f) << "view space looks down -z";
        EXPECT_TRUE(Near(camera.cameraToWorldMatrix().MultiplyPoint3x4(view), world, 1e-4f));
        const Vector4 clip = camera.projectionMatrix() * Vector4(view, 1.0f);
        const Vector3 viewport = camera.WorldToViewportPoint(world);
        // Dividing by w gives -1 to 1 across the view, and (v + 1) / 2 maps that to the viewport's
        // 0 to 1.
        EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-5f);
        EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-5f);
        EXPECT_GT(viewport.x, 0.5f) << "right of the centre";
        EXPECT_NEAR(viewport.y, 0.5f, 1e-5f);
        engine::Object::DestroyImmediate(camera.gameObject());
    }
}

TEST_F(CameraTest, CentreRayLooksForwardAndViewportFollowsRect)
{
    // A pitch of 90 degrees turns the camera straight down.
    Camera& camera = MakeCamera("camera", { 0, 5, 0 }, { 90, 0, 0 });
    const Ray centre = camera.ScreenPointToRay({ 640, 360, 0 });
    EXPECT_TRUE(Near(centre.direction, Vector3::down(), 1e-5f));
    EXPECT_NEAR(camera.aspect(), 1280.0f / 720.0f, 1e-6f);

    // The right half of the screen: 640 pixels wide and starting at x = 640, so its centre is at
    // 960 and the aspect is 640 / 720.
    camera.SetRect({ 0.5f, 0, 0.5f, 1 });
    EXPECT_EQ(camera.pixelWidth(), 640);
    EXPECT_TRUE(Near(camera.ScreenToViewportPoint({ 960, 360, 2 }), { 0.5f, 0.5f, 2 }));
    EXPECT_NEAR(camera.aspect(), 640.0f / 720.0f, 1e-6f);
    // A set aspect holds until ResetAspect, after which it follows the screen again: half of 800
    // over 800 is 0.5.
    camera.SetAspect(2);
    EXPECT_FLOAT_EQ(camera.aspect(), 2);
    camera.ResetAspect();
    Screen::SetResolution(800, 800, false);
    EXPECT_NEAR(camera.aspect(), 0.5f, 1e-6f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraByDepth)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera("untagged");
    // The lowest depth of the three, so this camera would be main if the tag were ignored.
    untagged.SetDepth(-10);
    Camera& high = MakeCamera("high");
    high.gameObject().SetTag("MainCamera");
    high.SetDepth(1);
    // Created after "high" but with a lower depth, so creation order cannot explain the result.
    Camera& low = MakeCamera("low");
    low.gameObject().SetTag("MainCamera");
    low.SetDepth(-1);

    EXPECT_EQ(Camera::main(), &low);
    // Sorted by depth, with or without the tag.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*> { &untagged, &low, &high }));
    low.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &high);
    // An inactive object takes its camera out of both queries, just as disabling the camera does.
    high.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*> { &untagged }));
}

TEST(ScreenTest, KeepsValidResolutionsOnly)
{
    engine::LogCapture log;
    Screen::SetResolution(1920, 1080, engine::FullScreenMode::ExclusiveFullScreen);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution(), (engine::Resolution { 1920, 1080, 60 }));
    // A width of 0 logs one error and changes nothing, so the width stays 1920.
    Screen::SetResolution(0, 600, false);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    Screen::SetResolution(1280, 720, false);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution(), Screen::resolutions().back()) << "windowed: the desktop's mode";

    Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

TEST(QualitySettingsTest, LevelsSetPresetsAndValuesStayValid)
{
    engine::LogCapture log;
    // Kept so that the level can be set again at the end; the settings are static and other tests
    // would see the change.
    const int original = QualitySettings::GetQualityLevel();
    EXPECT_EQ(QualitySettings::names()[original], "High");
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 1.0f);
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);

    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    QualitySettings::SetShadows(ShadowQuality::All); // a single value over the level's preset
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    // No such level: it logs an error and level 0 stays. The bias of 0 below is the second error.
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetLodBias(0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    // The value 5 is not kept as given but becomes 4.
    QualitySettings::SetAntiAliasing(5);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    QualitySettings::SetQualityLevel(original);
}

TEST(SystemInfoTest, ReportsTheMachineAndHidesItsId)
{
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GT(SystemInfo::processorCount(), 0);
    // Zero is allowed here, unlike for the memory size and the processor count.
    EXPECT_GE(SystemInfo::processorFrequency(), 0);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 1024);

    std::ifstream file("/etc/machine-id");
    std::string machineId;
    // Where the file does not exist the read fails and machineId stays empty, which skips the
    // checks below.
    std::getline(file, machineId);
    const std::string identifier = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(identifier, SystemInfo::deviceUniqueIdentifier());
    if (!machineId.empty()) {
        // The identifier has a fixed length of 40 characters and must not contain the raw machine
        // id. The two calls above show that it also stays the same.
        EXPECT_EQ(identifier.size(), 40u);
        EXPECT_EQ(identifier.find(machineId), std::string::npos);
    }

    SystemInfo::SetSystemMemorySize(4096);
    SystemInfo::SetProcessorCount(1);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
    EXPECT_EQ(SystemInfo::processorCount(), 1);
    // The overrides are static. Without this, later tests would see a machine with one processor.
    SystemInfo::ResetOverrides();
    EXPECT_GT(SystemInfo::processorCount(), 0);
}

} // namespace
