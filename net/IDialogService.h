#pragma once

#include "foundation/IDialogPresenter.h"

#include <string_view>

namespace net {

// The interface shell's dialog service as the protocol layer uses it: the presenter's Show (a new
// window per call, closed by its owner), and the message of a window changed while it is up.
class IDialogService : public foundation::IDialogPresenter {
public:
    // A window that is gone is left alone.
    virtual void SetMessage(const engine::Ref<engine::Component>& window, std::string_view message) = 0;
};

} // namespace net
