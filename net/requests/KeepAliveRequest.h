#pragma once

#include "net/requests/TypeOnlyRequest.h"

namespace net {

// Keeps the connection alive.
using KeepAliveRequest = TypeOnlyRequest<TextConstants::MessageTypeWorld3>;

} // namespace net
