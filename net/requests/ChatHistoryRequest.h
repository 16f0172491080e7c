#pragma once

#include "net/requests/TypeOnlyRequest.h"

namespace net {

// Asks for the chat history.
using ChatHistoryRequest = TypeOnlyRequest<TextConstants::MessageTypeChat>;

} // namespace net
