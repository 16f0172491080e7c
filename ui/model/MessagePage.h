#pragma once

#include "foundation/json/JsonDocument.h"
#include "foundation/json/JsonValue.h"

#include <string>
#include <vector>

namespace ui {

// The page that the message panel shows, read from the reply's TextConstants::MessagePageMember.
// Each option is kept as it came: MessagePanel::Fill expects an array whose element 0 is the
// value sent back and element 1 the label, and stops at the first option that is not.
struct MessagePage {
    std::string Title;
    std::string Text;
    std::vector<foundation::JsonNode> Options;
};

// The reply that carries a page; a reply without the page member gives an empty page.
struct MessagePageReply {
    MessagePage Page;
};

void from_json(const foundation::JsonValue& json, MessagePage& page);
void from_json(const foundation::JsonValue& json, MessagePageReply& reply);

} // namespace ui
