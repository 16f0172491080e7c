/*
 * Fills and writes the move slots of a turn. A formatted key both selects a slot and names its
 * JSON member, so SlotKeys and Slots must keep the same index order.
 */
#include "net/requests/TurnRequest.h"

#include "foundation/text/CompositeFormat.h"

namespace net {

bool TurnRequest::TrySetSlot(std::string_view prefix, int side, int pick, std::string value)
{
    const std::string key = foundation::CompositeFormat::Format(TextConstants::TurnSlotKeyFormat,
        { prefix, std::to_string(side), std::to_string(pick) });
    for (std::size_t slot = 0; slot < SlotKeys.size(); ++slot) {
        if (SlotKeys[slot] == key) {
            // A second call with the same key replaces the earlier value.
            Slots[slot] = std::move(value);
            return true;
        }
    }
    return false;
}

void to_json(JsonWriter& writer, const TurnRequest& request)
{
    writer.Put(TextConstants::MemberType, request.Type)
        .Put(TextConstants::MemberTarget, request.Target)
        .Put(TextConstants::MemberBattleId, request.BattleId);
    // Slots go out in SlotKeys order, whatever order they were set in.
    for (std::size_t slot = 0; slot < TurnRequest::SlotKeys.size(); ++slot)
        writer.Put(TurnRequest::SlotKeys[slot], request.Slots[slot]);
    writer.Put(TextConstants::MemberTag, request.Tag);
}

} // namespace net
