#pragma once

#include "foundation/json/JsonValue.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The payload of a good record reply (type TextConstants::MenuCommandText): up to four picture
// addresses, seven texts, the record's own status with its note, a list and a note.
struct RecordReply {
    std::vector<std::optional<std::string>> pictureUrls;
    std::array<std::string, 7> texts;
    std::string recordStatus;
    std::string statusNote;
    std::vector<std::string> listItems;
    std::string note;

    // The record's own status is the success text.
    static bool IsOk(const RecordReply& record);
};

void from_json(const foundation::JsonValue& json, RecordReply& record);

} // namespace ui
