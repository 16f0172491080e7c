#pragma once

#include <string_view>

namespace foundation {

// Opens addresses that come from server texts. Only http and https addresses reach the
// operating system (through Application::OpenURL, which starts no shell); anything else is
// logged and ignored. Every link the client opens goes through here.
class WebLink {
public:
    WebLink() = delete;

    // "http://" or "https://" at the start, in any letter case.
    static bool IsWebAddress(std::string_view address);
    // True when the address was handed to the opener and it started.
    static bool Open(std::string_view address);
};

} // namespace foundation
