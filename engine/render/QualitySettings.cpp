/*
 * Keeps one process-wide set of quality values. SetQualityLevel copies a whole preset row into
 * State(), and the single setters then change that copy, so the presets stay intact and the level
 * number does not follow later tweaks. Input out of range is clamped, rounded, replaced or
 * refused, depending on the setter.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct QualityLevel {
    ShadowQuality shadows;
    float shadowDistance;
    float lodBias;
    int antiAliasing;
    int vSyncCount;
};

constexpr int kDefaultLevel = 3;
// Rows fill QualityLevel in field order and must stay in the order of names(): index 3, the
// starting level, is "High".
constexpr QualityLevel kLevels[] = {
    { ShadowQuality::Disable, 15.0f, 0.3f, 0, 0 },
    { ShadowQuality::Disable, 20.0f, 0.4f, 0, 0 },
    { ShadowQuality::HardOnly, 20.0f, 0.7f, 0, 1 },
    { ShadowQuality::All, 40.0f, 1.0f, 2, 1 },
    { ShadowQuality::All, 70.0f, 1.5f, 4, 1 },
    { ShadowQuality::All, 150.0f, 2.0f, 4, 1 },
};

struct QualityState {
    int level = kDefaultLevel;
    QualityLevel values = kLevels[kDefaultLevel];
};

QualityState& State()
{
    static QualityState state;
    return state;
}

} // namespace

int QualitySettings::vSyncCount() { return State().values.vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { State().values.vSyncCount = std::clamp(count, 0, 4); }

ShadowQuality QualitySettings::shadows() { return State().values.shadows; }

void QualitySettings::SetShadows(ShadowQuality shadows)
{
    // An enum can carry a value outside its enumerators after a cast from an integer, hence the
    // check.
    if (shadows != ShadowQuality::Disable && shadows != ShadowQuality::HardOnly && shadows != ShadowQuality::All) {
        Debug::LogError("shadow quality " + std::to_string(static_cast<int>(shadows)) + " is not known; ignored");
        return;
    }
    State().values.shadows = shadows;
}

float QualitySettings::shadowDistance() { return State().values.shadowDistance; }

void QualitySettings::SetShadowDistance(float distance)
{
    // NaN and infinity become 0, as do negative distances.
    State().values.shadowDistance = std::isfinite(distance) ? std::max(distance, 0.0f) : 0.0f;
}

float QualitySettings::lodBias() { return State().values.lodBias; }

void QualitySettings::SetLodBias(float bias)
{
    // Unlike a bad shadow distance, a bad bias leaves the old value in place.
    if (!(bias > 0.0f) || !std::isfinite(bias)) {
        Debug::LogError("level-of-detail bias must be above 0; ignored");
        return;
    }
    State().values.lodBias = bias;
}

int QualitySettings::antiAliasing() { return State().values.antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples)
{
    // Rounds down to 0, 2, 4 or 8: 3 gives 2, 7 gives 4, 16 gives 8, and 1 or less gives 0.
    State().values.antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

const std::vector<std::string>& QualitySettings::names()
{
    static const std::vector<std::string> levelNames { "Very Low", "Low", "Medium", "High", "Very High", "Ultra" };
    return levelNames;
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges)
{
    // Without a renderer nothing is expensive to change: every value is applied either way.
    (void)applyExpensiveChanges;
    if (index < 0 || index >= static_cast<int>(std::size(kLevels))) {
        Debug::LogError("quality level " + std::to_string(index) + " does not exist; ignored");
        return;
    }
    State().level = index;
    // Overwrites every value, including those changed through the single setters, so choose the
    // level before adjusting them.
    State().values = kLevels[index];
}

} // namespace engine
