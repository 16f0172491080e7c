#pragma once

#include <string_view>

namespace foundation {

// The identity text of a character (the world's character view), or of the player's own
// profile, which says which character is the player's.
class ICharacterIdentity {
public:
    virtual std::string_view IdentityText() const = 0;

protected:
    ~ICharacterIdentity() = default;
};

} // namespace foundation
