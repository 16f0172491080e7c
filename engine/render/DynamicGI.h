#pragma once

namespace engine {

// Global illumination bookkeeping. Without a renderer there is nothing to recompute; the request
// is counted so that a caller's refresh can be observed.
class DynamicGI {
public:
    // Asks for the ambient and reflection lighting to be refreshed from the current sky.
    static void UpdateEnvironment();
    static int environmentUpdateCount();
};

} // namespace engine
