#pragma once

#include "net/requests/TagOnlyRequest.h"

namespace net {

// The map button of the world HUD.
using MapRequest = TagOnlyRequest<TextConstants::MapType>;

} // namespace net
