#pragma once

#include <string_view>

namespace net {

// The scene's short notice (the interface shell's notice popup): shows the message for a few
// seconds, replacing any notice that is up. Main thread only.
class INoticePopup {
public:
    virtual ~INoticePopup() = default;

    virtual void Show(std::string_view message) = 0;
};

} // namespace net
