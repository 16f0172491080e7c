#pragma once

#include "engine/core/Behaviour.h"

namespace app {

// An empty behaviour on its own game object: services that are not behaviours run their
// coroutines on it.
class CoroutineHost final : public engine::Behaviour {
};

} // namespace app
