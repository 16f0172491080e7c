#pragma once

#include "net/requests/TagOnlyRequest.h"

namespace net {

// The final row of the reply list panel: asks for the map panel.
using MapPanelRequest = TagOnlyRequest<TextConstants::MessageTypeMenu3>;

} // namespace net
