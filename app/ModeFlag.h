#pragma once

namespace app {

// A mode value kept for the services that ask for it; it starts at 2 and nothing changes it.
class ModeFlag {
public:
    int value = 2;

    bool IsLowMode() const { return value == 0 || value == 1; }
};

} // namespace app
