/*
 * Keeps the scene-wide lighting and fog values in one process-wide Settings object, which the
 * static getters and setters reach through State(). Setters store what they are given, except that
 * the two intensities and the fog density are clamped first. Nothing here draws or notifies;
 * readers see a change the next time they call a getter.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// These initial values are both the starting state and what Reset returns to, so changing one
// changes both.
struct Settings {
    Color ambientLight {0.212f, 0.227f, 0.259f, 1.0f};
    AmbientMode ambientMode = AmbientMode::Skybox;
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;
    Ref<Light> sun;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor {0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float reflectionIntensity = 1.0f;
};

// The object is built on the first call, so the settings can be used even while other static
// objects are still being initialised.
Settings& State()
{
    static Settings settings;
    return settings;
}

} // namespace

Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { State().ambientLight = color; }
AmbientMode RenderSettings::ambientMode() { return State().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { State().ambientMode = mode; }
float RenderSettings::ambientIntensity() { return State().ambientIntensity; }
// Only the lower end is limited: -2 is stored as 0, while 3 stays 3.
void RenderSettings::SetAmbientIntensity(float intensity) { State().ambientIntensity = Mathf::Max(intensity, 0.0f); }
std::shared_ptr<Material> RenderSettings::skybox() { return State().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { State().skybox = std::move(material); }
// Gives back the stored reference and searches for no light itself, so a caller has to handle
// null.
Ref<Light> RenderSettings::sun() { return State().sun; }
void RenderSettings::SetSun(Ref<Light> light) { State().sun = std::move(light); }
bool RenderSettings::fog() { return State().fog; }
void RenderSettings::SetFog(bool enabled) { State().fog = enabled; }
FogMode RenderSettings::fogMode() { return State().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { State().fogMode = mode; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::SetFogColor(Color color) { State().fogColor = color; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::SetFogDensity(float density) { State().fogDensity = Mathf::Max(density, 0.0f); }
float RenderSettings::fogStartDistance() { return State().fogStartDistance; }
// Neither fog distance is checked against the other, so the two can be set in either order.
void RenderSettings::SetFogStartDistance(float distance) { State().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return State().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { State().fogEndDistance = distance; }
float RenderSettings::reflectionIntensity() { return State().reflectionIntensity; }
void RenderSettings::SetReflectionIntensity(float intensity) { State().reflectionIntensity = Mathf::Clamp01(intensity); }

// Assigning a fresh Settings also drops the references to the skybox and the sun.
void RenderSettings::Reset() { State() = Settings(); }

} // namespace engine
