#pragma once

#include "net/MessageRows.h"
#include "net/PlacementMapSet.h"
#include "net/ServerMessage.h"

#include "foundation/placement/IGroundProbe.h"
#include "foundation/placement/IPlacementMap.h"

#include "engine/core/Behaviour.h"

#include <string_view>

namespace net {

// Sorts the rows of the server's placement lists by the first letter of their codes into the
// five placement maps, then starts the placement routine, which applies the maps one after
// another half a second apart. Rows over no ground, or over ground of kinds 2 to 4, are skipped.
// The world controller calls Handle for every message it receives. Main thread only.
class ServerMessageHandler : public engine::Behaviour {
public:
    void Construct(foundation::IGroundProbe& ground, PlacementMapSet& maps);

    // Reads the placement list that the message carries, if any: a good reply of the placements
    // type, and (independently) any message of the placements kind.
    void Handle(const ServerMessage& message, std::string_view text);
    // Queues one row in its map. A code with an unexpected first letter is logged and skipped,
    // and so is a row without a code; the caller goes on with the next row.
    void Apply(const PointRow& row);
    // False over no ground and over ground that takes no objects.
    bool CanPlaceAt(const PointRow& row) const;
    // Every call starts a routine of its own; earlier ones go on.
    void StartPlacement();

private:
    template<typename List>
    void ApplyList(std::string_view text);
    // Applies the rows of one list, then starts the placement; a row that breaks the list ends
    // it there with a logged error (the rows before it stay queued).
    void ApplyAll(const foundation::JsonNode& table);
    using MapField = foundation::IPlacementMap* PlacementMapSet::*;
    // The map that takes codes starting with the letter (compared exactly), or null.
    static MapField MapFieldFor(char letter);

    foundation::IGroundProbe* m_ground = nullptr;
    PlacementMapSet* m_maps = nullptr;
};

} // namespace net
