#pragma once

#include "net/requests/TagOnlyRequest.h"

namespace net {

// Asks for the lighting state of the world.
using LightingStateRequest = TagOnlyRequest<TextConstants::MessageTypeMenu1>;

} // namespace net
