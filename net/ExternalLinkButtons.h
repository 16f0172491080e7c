#pragma once

#include <string_view>

namespace net {

// The small actions that the connection flow's dialog buttons run.
struct ExternalLinkButtons {
    // An http or https address (the scheme in any case) with something after "//".
    static bool IsWebAddress(std::string_view address);
    // Opens a web address in the browser; any other text is logged and ignored.
    static void OpenLink(std::string_view address);
};

} // namespace net
