#pragma once

#include "foundation/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace ui {

// One row of a reply list: an entry with an amount shows the amount; any other shows its name
// and count with the icon downloaded from IconUrl.
struct ReplyListEntry {
    std::string IconUrl;
    std::string Name;
    int Amount = 0;
    int Count = 0;
};

// The payload of a reply list (type TextConstants::MessageTypeReply). Kind is the message's own
// kind member; only kinds that start with TextConstants::ReplyListKindPrefix are lists.
struct ReplyList {
    std::string Kind;
    std::vector<ReplyListEntry> Entries;
};

void from_json(const foundation::JsonValue& json, ReplyListEntry& entry);
void from_json(const foundation::JsonValue& json, ReplyList& list);

} // namespace ui
