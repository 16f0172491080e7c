#pragma once

#include "net/BoardState.h"

#include "engine/math/Color.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace board {

// Names and colours of a battle's participants. A colour slot stays with its name from one state
// to the next (the caller keeps the slot map); slot 0 belongs to the local player's name while
// that name takes part.
class ParticipantNames {
public:
    ParticipantNames() = delete;

    static constexpr int TypeWithOwnName = 7;
    static const std::array<engine::Color, 10> Palette;

    static std::optional<std::string> DisplayName(const net::BoardUnitEntry* entry);
    static bool ShowsIcon(const net::BoardUnitEntry* entry);
    // The colour of every display name of the entries; `slots` is updated in place.
    static std::map<std::string, engine::Color> AssignColours(
        const std::vector<net::BoardUnitEntry>& entries, const std::string& ownName, std::map<std::string, int>& slots);
    static engine::Color ColourFor(const net::BoardUnitEntry* entry, const std::map<std::string, engine::Color>* colours);
    static int NextFreeSlot(const std::set<int>& used, bool ownPresent);
};

} // namespace board
