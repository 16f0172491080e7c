#pragma once

#include "net/requests/TypeOnlyRequest.h"

namespace net {

// A plain world request of the world controller.
using SimpleWorldRequest = TypeOnlyRequest<TextConstants::SimpleWorldType>;

} // namespace net
