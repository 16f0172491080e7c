#pragma once

#include "net/requests/TagOnlyRequest.h"

namespace net {

// Asks for the inventory.
using InventoryRequest = TagOnlyRequest<TextConstants::MessageTypeInventory>;

} // namespace net
