#pragma once

#include "engine/core/Event.h"

#include <string>

namespace foundation {

// The content download's hub: status texts while bundles load, and the one announcement that
// every bundle is loaded. Handlers may be added and removed from any thread; raising runs them
// synchronously on the caller's thread, in the order they were added.
class StatusEvents {
public:
    StatusEvents() = delete;

    inline static engine::SharedEvent<> AllLoaded;
    inline static engine::SharedEvent<const std::string&> StatusText;

    static void RaiseAllLoaded() { AllLoaded.Raise(); }
    static void RaiseStatusText(const std::string& text) { StatusText.Raise(text); }
};

} // namespace foundation
