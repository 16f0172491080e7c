/*
 * Takes placement rows out of a server message and queues them for placing. Handle chooses the
 * list type, ApplyList parses the raw text, ApplyAll passes the rows one by one to Apply, and
 * StartPlacement then launches the routine over the maps. Construct has to come first: without it
 * rows are dropped and no routine starts.
 */
#include "net/ServerMessageHandler.h"

#include "net/PlacementLists.h"
#include "net/TextConstantsServerList.h"

#include "foundation/json/JsonExtensions.h"
#include "foundation/placement/PlacementRoutine.h"

#include "engine/core/Log.h"

#include <string>

namespace net {

namespace {

void LogUnreadable(const std::string& error)
{
    engine::Debug::LogError(std::string(TextConstants::PlacementListUnreadableLog) + error);
}

} // namespace

void ServerMessageHandler::Construct(foundation::IGroundProbe& ground, PlacementMapSet& maps)
{
    // Only the addresses are kept, so both objects must outlive their use here.
    m_ground = &ground;
    m_maps = &maps;
}

void ServerMessageHandler::Handle(const ServerMessage& message, std::string_view text)
{
    // A message that meets both conditions has its text parsed twice, once per list type, and each
    // successful parse starts a routine.
    if (message.Type == TextConstants::MessageTypePlacements && ServerMessage::IsOk(message))
        ApplyList<PlacementListA>(text);
    if (message.Kind == TextConstants::PlacementsKind)
        ApplyList<PlacementListB>(text);
}

template<typename List>
void ServerMessageHandler::ApplyList(std::string_view text)
{
    const auto list = foundation::JsonExtensions::FromJson<List>(text);
    if (!list) {
        LogUnreadable(list.Error());
        return;
    }
    ApplyAll(list->Table);
}

void ServerMessageHandler::ApplyAll(const foundation::JsonNode& table)
{
    auto rows = MessageRows::ReadPointRows(table);
    while (rows.MoveNext())
        Apply(rows.Current());
    // The loop ends after the last row and also at a broken one; Failed tells the two apart.
    // Placement starts either way, for the rows already queued.
    if (rows.Failed())
        LogUnreadable(rows.Error());
    StartPlacement();
}

void ServerMessageHandler::Apply(const PointRow& row)
{
    if (!CanPlaceAt(row))
        return;
    // This test must precede the lookup below, because front() on an empty string is undefined.
    if (row.Value.empty()) {
        engine::Debug::LogWarning(std::string(TextConstants::EmptyPlacementLog) + row.Value);
        return;
    }
    const auto field = MapFieldFor(row.Value.front());
    if (!field) {
        engine::Debug::Log(std::string(TextConstants::UnexpectedPlacementLog) + row.Value);
        return;
    }
    foundation::IPlacementMap* map = m_maps ? m_maps->*field : nullptr;
    if (!map) {
        engine::Debug::LogError(std::string(TextConstants::PlacementMapMissingLog) + row.Value);
        return;
    }
    map->AddPending(foundation::PendingPlacement { row.X, row.Y, row.Value });
}

bool ServerMessageHandler::CanPlaceAt(const PointRow& row) const
{
    if (!m_ground)
        return false;
    // The row's Y becomes the third component of the probe point: a row at (3, 5) looks up (3, 0,
    // 5).
    const foundation::IGroundTile* tile = m_ground->FindTopmost(engine::Vector3(row.X, 0.0f, row.Y));
    if (!tile)
        return false;
    const int kind = tile->Kind();
    // Kinds 1 and 5 pass, while 2, 3 and 4 are refused.
    return kind < 2 || kind > 4;
}

void ServerMessageHandler::StartPlacement()
{
    if (!m_maps)
        return;
    StartCoroutine(foundation::PlacementRoutine::Run(
        { m_maps->PlacementsK, m_maps->PlacementsS, m_maps->PlacementsW, m_maps->PlacementsH, m_maps->PlacementsM }));
}

// Returns a pointer to member, not a map, so the lookup needs no map set; Apply combines it with
// m_maps.
ServerMessageHandler::MapField ServerMessageHandler::MapFieldFor(char letter)
{
    switch (letter) {
    case 'h':
        return &PlacementMapSet::PlacementsH;
    case 'k':
        return &PlacementMapSet::PlacementsK;
    case 'm':
        return &PlacementMapSet::PlacementsM;
    case 's':
        return &PlacementMapSet::PlacementsS;
    case 'w':
        return &PlacementMapSet::PlacementsW;
    default:
        return nullptr;
    }
}

} // namespace net
