#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality {
    Disable = 0,
    HardOnly = 1,
    All = 2,
};

// Graphics quality switches: a set of named levels, each a preset of the values below, and the
// values themselves, which the game may change one by one after choosing a level. The starting
// level is "High". Main thread only.
class QualitySettings {
public:
    // 0: no vertical sync (the frame loop follows Application::targetFrameRate); 1 to 4: one frame
    // every that many display refreshes. Values outside 0..4 are clamped.
    static int vSyncCount();
    static void SetVSyncCount(int count);

    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality shadows);
    // World units from the camera within which shadows are drawn; not below 0.
    static float shadowDistance();
    static void SetShadowDistance(float distance);
    // Scales the distances at which level-of-detail groups switch; 1 by default, above 0.
    static float lodBias();
    static void SetLodBias(float bias);
    // Multisample count: 0, 2, 4 or 8; other values go down to the nearest of these.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);

    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Applies the level's preset to every value above. An index outside names() is a logged
    // error and changes nothing.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

} // namespace engine
