#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// The moves of one battle turn. Its eight slots are named by the keys TextConstants::TurnSlotKey1
// to TurnSlotKey8, which are also their JSON member names; unset slots are left out.
struct TurnRequest {
    static constexpr std::array<std::string_view, 8> SlotKeys { TextConstants::TurnSlotKey1,
        TextConstants::TurnSlotKey2, TextConstants::TurnSlotKey3, TextConstants::TurnSlotKey4,
        TextConstants::TurnSlotKey5, TextConstants::TurnSlotKey6, TextConstants::TurnSlotKey7,
        TextConstants::TurnSlotKey8 };

    std::string Type { TextConstants::MessageTypeTurn };
    // The target unit; unset when the first two move groups hold no choice.
    std::optional<std::string> Target;
    std::optional<std::string> BattleId;
    std::array<std::optional<std::string>, 8> Slots;
    std::string Tag { TextConstants::RequestTag };

    // Stores the value in the slot whose key is TurnSlotKeyFormat filled with prefix, side and
    // pick; false, and nothing changed, when no slot has that key.
    bool TrySetSlot(std::string_view prefix, int side, int pick, std::string value);
};

void to_json(JsonWriter& writer, const TurnRequest& request);

} // namespace net
