#pragma once

#include <string>
#include <string_view>

namespace net {

// The form of a sent text that may be logged or shown to observers: the password and the code of
// a login request are replaced by a mask; every other text is returned as it stands. The bytes
// sent to the server are never this form.
class SecretMasker {
public:
    SecretMasker() = delete;

    // A text that names the login type but is not JSON cannot be masked member by member: its
    // whole logged form is withheld (with a warning in the engine log), so a secret never shows.
    static std::string Mask(std::string_view sentText);
};

} // namespace net
