#pragma once

#include <string>
#include <string_view>

namespace net {

// The form of a text that may be logged or shown to observers: the password and the code of a
// login request, and the server's scrambling key in its login reply, are replaced by a mask; every
// other text is returned as it stands. The bytes on the wire are never this form.
//
// A text that names the login type but is not JSON cannot be masked member by member: its whole
// logged form is withheld (with a warning in the engine log), so a secret never shows.
class SecretMasker {
public:
    SecretMasker() = delete;

    static std::string Mask(std::string_view sentText);
    static std::string MaskReceived(std::string_view receivedText);
    // MaskReceived, then cut for a log line (LogExcerpt).
    static std::string ForLog(std::string_view receivedText);
};

} // namespace net
