#pragma once

#include "foundation/json/JsonValue.h"

#include <optional>
#include <string>
#include <vector>

namespace items {

// Where an equipped item stands on the equipment grid, in grid cells.
struct ItemPlacement {
    int height = 0;
    int row = 0;
    int width = 0;
    int column = 0;
    // Above 0: drawn in front of the icons placed before it.
    int layer = 0;
};

struct EquippedItemRecord {
    std::string name;
    std::optional<ItemPlacement> placement;
    std::string iconUrl;
    int kind = 0;
    int type = 0;
    std::string extra;
    int id = 0;
    std::string status;
};

struct BagItemRecord {
    std::string name;
    std::string iconUrl;
    std::string extra;
    int kind = 0;
    std::string status;
    int id = 0;
};

// The payload of a good inventory reply (type TextConstants::MessageTypeInventory), which both
// item screens show.
struct InventoryReply {
    std::string headerValue1;
    std::string headerValue2;
    // The item list screen's dropdown options.
    std::vector<std::string> categoryLabels;
    std::vector<EquippedItemRecord> equipped;
    std::vector<BagItemRecord> bag;
};

void from_json(const foundation::JsonValue& json, ItemPlacement& placement);
void from_json(const foundation::JsonValue& json, EquippedItemRecord& item);
void from_json(const foundation::JsonValue& json, BagItemRecord& item);
void from_json(const foundation::JsonValue& json, InventoryReply& reply);

} // namespace items
