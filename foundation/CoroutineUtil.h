#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

class CoroutineUtil {
public:
    CoroutineUtil() = delete;

    // Stops the routine when the handle names one; an empty handle is no routine and is left.
    static void StopIfRunning(engine::Behaviour& behaviour, const engine::Coroutine& coroutine);
};

} // namespace foundation
