#pragma once

namespace engine {

// Graphics quality switches. Main thread only.
class QualitySettings {
public:
    // 0: no vertical sync (the frame loop follows Application::targetFrameRate); 1 to 4: one frame
    // every that many display refreshes. Values outside 0..4 are clamped.
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

} // namespace engine
