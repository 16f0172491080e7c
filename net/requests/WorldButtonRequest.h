#pragma once

#include "net/requests/TagOnlyRequest.h"

namespace net {

// Asks for the world menu.
using WorldButtonRequest = TagOnlyRequest<TextConstants::MessageTypeMenu>;

} // namespace net
