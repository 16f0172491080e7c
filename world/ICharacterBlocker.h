#pragma once

namespace world {

// A component that implements it makes the characters it touches step away from it.
class ICharacterBlocker {
protected:
    ~ICharacterBlocker() = default;
};

} // namespace world
