/*
 * Turns the server's relayed messages into the movement of one character model. Construct makes
 * the model and then subscribes; a message is matched by id first, then its text is read into an
 * envelope entry and the entry's values into a complete move, and only then is the model touched.
 * The remaining methods pass their calls on to the same model and leave it out while m_view is
 * null, which is the state after Destroy.
 */
#include "world/WorldObjectView.h"

#include "world/EnvelopeEntry.h"

#include "world/GroundProbe.h"
#include "world/Nameplate.h"
#include "world/TextConstantsWorldObjects.h"
#include "world/WorldUtility.h"

#include "foundation/text/VectorText.h"
#include "net/JsonHelper.h"
#include "net/ListValue.h"
#include "net/ServerConnection.h"
#include "net/ServerMessage.h"
#include "net/TextConstantsNet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace world {

namespace {

// A unit's move as the server relays it: where it starts, where it goes and how.
struct RelayedMove {
    engine::Vector3 position;
    engine::Vector3 target;
    CharacterCommand kind = CharacterCommand::Idle;
    int area = 0;
};

// The three texts of a position member; none when the member is not an array of three texts.
std::optional<std::array<std::string, 3>> ReadTexts(const nlohmann::json& entry, std::string_view name)
{
    // A member that is missing, of another length or holding one non-text element gives none, so a
    // caller never sees a partly filled array.
    const auto member = entry.find(name);
    if (member == entry.end() || !member->is_array() || member->size() != 3)
        return std::nullopt;
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!(*member)[i].is_string())
            return std::nullopt;
        texts[i] = (*member)[i].get<std::string>();
    }
    return texts;
}

std::optional<int> ReadInteger(const nlohmann::json& entry, std::string_view name)
{
    const auto member = entry.find(name);
    if (member == entry.end() || !member->is_number_integer())
        return std::nullopt;
    // Read as 64 bits first, so that a number too large for int is refused instead of being cut
    // down: 2147483648 gives none, 2147483647 passes.
    const auto value = member->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<engine::Vector3> ReadPosition(const nlohmann::json& entry, std::string_view name)
{
    const auto texts = ReadTexts(entry, name);
    if (!texts)
        return std::nullopt;
    auto position = foundation::VectorText::FromStrings(*texts);
    if (!position)
        return std::nullopt;
    return *position;
}

std::optional<RelayedMove> ReadMove(const nlohmann::json& entry)
{
    // All four members are required. The kind must also lie from Idle to HoldSecond, both
    // included, before it is cast to the enum; the area may be any int.
    const auto position = ReadPosition(entry, TextConstants::MemberOwnPosition);
    const auto target = ReadPosition(entry, TextConstants::MemberTargetPosition);
    const auto kind = ReadInteger(entry, TextConstants::MemberNumberA);
    const auto area = ReadInteger(entry, TextConstants::MemberNumberB);
    if (!position || !target || !kind || !area || *kind < static_cast<int>(CharacterCommand::Idle)
        || *kind > static_cast<int>(CharacterCommand::HoldSecond))
        return std::nullopt;
    return RelayedMove { *position, *target, static_cast<CharacterCommand>(*kind), *area };
}

} // namespace

void WorldObjectView::Construct(net::ServerConnection& connection, CharacterViewFactory& views)
{
    m_view = &views.Create(m_type, m_variant, m_ownSide);
    // The handler captures this, so the record must stay alive at its address for as long as
    // m_subscriptions holds the subscription.
    m_subscriptions += connection.On(TextConstants::MessageType,
        [this](const net::ServerMessage& message, const std::string& text) { OnServerMessage(message, text); });
}

void WorldObjectView::OnServerMessage(const net::ServerMessage& message, const std::string& text)
{
    // The id is compared before the text is parsed, so messages for other units cost no parsing.
    if (message.TargetId != m_id || !m_view)
        return;
    // A list of one entry may come as the entry itself.
    const std::optional<EnvelopeEntry> entry = EnvelopeEntry::Read(text);
    if (!entry || entry->subCommand != TextConstants::MessageTypeUnit2)
        return;
    const std::optional<RelayedMove> move = ReadMove(entry->values);
    if (!move) {
        engine::Debug::LogError(std::string(TextConstants::RelayedMoveUnreadable) + m_id);
        return;
    }
    // Nothing has been changed up to here, so an unreadable move leaves the model and m_area as
    // they were.
    m_view->SetHiddenUntilMoved(false);
    m_view->PlaceAt(move->position);
    m_view->SetCommand(move->target, move->kind, true);
    m_area = move->area;
}

void WorldObjectView::SetIdentity(std::string_view displayName, std::string_view id)
{
    // The name is kept even without a model. The id given here goes to the model only; messages
    // are still matched against m_id.
    m_displayName = displayName;
    if (m_view)
        m_view->SetIdentity(displayName, id, true);
}

void WorldObjectView::SetVisible(bool visible)
{
    if (!m_view)
        return;
    m_view->SetNameplateVisible(visible);
    m_view->gameObject().SetActive(visible);
}

bool WorldObjectView::IsActive() const
{
    return m_view && m_view->gameObject().activeSelf();
}

void WorldObjectView::PlaceAt(engine::Vector3 position)
{
    if (m_view)
        m_view->PlaceAt(position);
}

void WorldObjectView::SetRunning(bool running)
{
    if (m_view)
        m_view->SetRunning(running);
}

bool WorldObjectView::Hidden() const
{
    return m_view && m_view->HiddenUntilMoved();
}

void WorldObjectView::SetHidden(bool hidden)
{
    if (m_view)
        m_view->SetHiddenUntilMoved(hidden);
}

void WorldObjectView::Destroy()
{
    // Unsubscribing comes first, so no later message reaches a record whose model is going.
    // Clearing m_view afterwards makes a second Destroy harmless.
    m_subscriptions.Clear();
    if (m_view)
        WorldUtility::DestroyGameObject(*m_view);
    m_view = nullptr;
}

} // namespace world
