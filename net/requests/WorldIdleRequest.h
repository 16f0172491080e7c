#pragma once

#include "net/requests/TagOnlyRequest.h"

namespace net {

// Tells the server that the avatar idles.
using WorldIdleRequest = TagOnlyRequest<TextConstants::WorldIdleType>;

} // namespace net
