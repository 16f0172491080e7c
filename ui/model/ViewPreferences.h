#pragma once

#include "engine/core/Event.h"

namespace ui {

// Two camera switches of the battle board, kept as integer preferences (1 is on): the game
// parameters panel sets them, the board reads them and listens for Changed. Main thread only.
class ViewPreferences {
public:
    ViewPreferences() = delete;

    static bool CameraFlagA();
    static bool CameraFlagB();
    // When the value differs from the stored one: stores it, saves the preferences and raises
    // Changed. The same value does nothing.
    static void SetCameraFlagA(bool on);
    static void SetCameraFlagB(bool on);

    static engine::Event<>& Changed();
};

} // namespace ui
