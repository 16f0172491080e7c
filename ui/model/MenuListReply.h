#pragma once

#include "foundation/json/JsonValue.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// A button of the server menu's two lists. A state above 0 means the button can be used.
struct MenuButtonRecord {
    std::string value;
    int state = 0;
    // Shown by the button's caption format; below 0 shows the caption alone.
    int count = -1;
    std::string label;
    std::string command;
};

// A button of the grid menu's command tab: its count is the badge.
struct MenuCommandRecord {
    std::string command;
    int state = 0;
    std::string value;
    int count = 0;
    std::string label;
};

// A button of the grid menu's two item tabs: a click asks for the item list of the value.
struct MenuItemRecordA {
    int state = 0;
    std::string value;
    std::string label;
};

struct MenuItemRecordB {
    std::string value;
    std::string label;
    int state = 0;
};

// The payload of a good menu reply (TextConstants::MessageTypeMenu): five lists, any of which
// may be missing. The server menu panel shows the first and the second, the grid menu the other
// three.
struct MenuListReply {
    std::optional<std::vector<MenuButtonRecord>> firstList;
    std::optional<std::vector<MenuItemRecordA>> firstItemList;
    std::optional<std::vector<MenuButtonRecord>> secondList;
    std::optional<std::vector<MenuItemRecordB>> secondItemList;
    std::optional<std::vector<MenuCommandRecord>> commandRecords;
};

void from_json(const foundation::JsonValue& json, MenuButtonRecord& record);
void from_json(const foundation::JsonValue& json, MenuCommandRecord& record);
void from_json(const foundation::JsonValue& json, MenuItemRecordA& record);
void from_json(const foundation::JsonValue& json, MenuItemRecordB& record);
void from_json(const foundation::JsonValue& json, MenuListReply& reply);

} // namespace ui
