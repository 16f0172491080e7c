#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ui {

// What the settings installer binds for the dialog service.
struct DialogSettings {
    // The dialog window prefab: its root carries a DialogWindow.
    engine::Ref<engine::GameObject> DialogPrefab;
};

} // namespace ui
