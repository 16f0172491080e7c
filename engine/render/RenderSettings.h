#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {

class Light;
class Material;

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene-wide lighting and fog. Main thread only. Intensities are never negative and the
// reflection intensity stays within 0..1 (values outside are clamped).
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode mode);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    // The light that stands for the sun in the sky; null for the brightest directional light.
    static Ref<Light> sun();
    static void SetSun(Ref<Light> light);
    static bool fog();
    static void SetFog(bool enabled);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(Color color);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static float reflectionIntensity();
    static void SetReflectionIntensity(float intensity);

    // Back to the defaults (for tests and scene loads).
    static void Reset();
};

} // namespace engine
