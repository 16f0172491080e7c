#include "net/TrafficLogger.h"

#include "net/BattleRequestGate.h"
#include "net/JsonHelper.h"
#include "net/LogExcerpt.h"
#include "net/SecretMasker.h"
#include "net/PlayerSession.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsGate.h"
#include "net/TextMatch.h"

#include "engine/core/Log.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace net {

namespace {

constexpr std::array<std::string_view, 9> Keywords { TextConstants::TrafficKeyword1, TextConstants::TrafficKeyword2,
    TextConstants::TrafficKeyword3, TextConstants::BattleTextMarker2, TextConstants::BattleTextMarker1,
    TextConstants::TrafficKeyword6, TextConstants::TrafficKeyword7, TextConstants::TrafficKeyword8,
    TextConstants::TrafficKeyword9 };

// One unit entry of a battle state, as far as the dump shows it.
struct UnitEntryDump {
    std::string Name;
    std::string Id;
    int Side = 0;
    int Team = 0;
    int State = 0;
    int UnitType = 0;
    int Variant = 0;
    std::string Related1;
    std::string Related2;
    std::string Related3;
    int X = 0;
    int Y = 0;
    int HitPoints = 0;
    int HitPointsMax = 0;
};

struct StateDump {
    std::string BattleId;
    int Phase = 0;
    int Round = 0;
    int SecondsLeft = 0;
    std::vector<std::optional<UnitEntryDump>> Units;
    std::vector<std::optional<UnitEntryDump>> Reserve;
};

struct CellDump {
    std::string Name;
    std::array<int, 2> From {};
    std::array<int, 2> To {};
};

struct BoardUnitDump {
    std::string Name;
    std::string Id;
};

struct BoardDump {
    std::vector<CellDump> Cells;
    std::vector<BoardUnitDump> Units;
};

using foundation::JsonFields;

void from_json(const foundation::JsonValue& json, UnitEntryDump& entry)
{
    JsonFields::Read(json, TextConstants::MemberName, entry.Name);
    JsonFields::Read(json, TextConstants::MemberId, entry.Id);
    JsonFields::Read(json, TextConstants::MemberSide, entry.Side);
    JsonFields::Read(json, TextConstants::MemberTeam, entry.Team);
    JsonFields::Read(json, TextConstants::MemberUnitState, entry.State);
    JsonFields::Read(json, TextConstants::MemberUnitType, entry.UnitType);
    JsonFields::Read(json, TextConstants::MemberVariant, entry.Variant);
    JsonFields::Read(json, TextConstants::MemberRelated1, entry.Related1);
    JsonFields::Read(json, TextConstants::MemberRelated2, entry.Related2);
    JsonFields::Read(json, TextConstants::MemberRelated3, entry.Related3);
    JsonFields::Read(json, TextConstants::MemberCellX, entry.X);
    JsonFields::Read(json, TextConstants::MemberCellY, entry.Y);
    JsonFields::Read(json, TextConstants::MemberHitPoints, entry.HitPoints);
    JsonFields::Read(json, TextConstants::MemberHitPointsMax, entry.HitPointsMax);
}

void from_json(const foundation::JsonValue& json, StateDump& state)
{
    JsonFields::Read(json, TextConstants::MemberBattleId, state.BattleId);
    JsonFields::Read(json, TextConstants::MemberPhase, state.Phase);
    JsonFields::Read(json, TextConstants::MemberRound, state.Round);
    JsonFields::Read(json, TextConstants::MemberSecondsLeft, state.SecondsLeft);
    JsonFields::Read(json, TextConstants::MemberUnits, state.Units);
    JsonFields::Read(json, TextConstants::MemberReserve, state.Reserve);
}

void from_json(const foundation::JsonValue& json, CellDump& cell)
{
    JsonFields::Read(json, TextConstants::MemberName, cell.Name);
    JsonFields::Read(json, TextConstants::MemberFrom, cell.From);
    JsonFields::Read(json, TextConstants::MemberTo, cell.To);
}

void from_json(const foundation::JsonValue& json, BoardUnitDump& unit)
{
    JsonFields::Read(json, TextConstants::MemberName, unit.Name);
    JsonFields::Read(json, TextConstants::MemberId, unit.Id);
}

void from_json(const foundation::JsonValue& json, BoardDump& board)
{
    JsonFields::Read(json, TextConstants::MemberCells, board.Cells);
    JsonFields::Read(json, TextConstants::MemberUnits, board.Units);
}

std::string_view OrSeparator(std::string_view text) { return text.empty() ? TextConstants::LogSeparator : text; }

std::string_view OnOff(bool on) { return on ? TextConstants::TrafficBusyOn : TextConstants::TrafficBusyOff; }

// Appends label and value pairs.
class Line {
public:
    explicit Line(std::size_t capacity) { m_text.reserve(capacity); }

    Line& Put(std::string_view text)
    {
        m_text += text;
        return *this;
    }
    Line& Put(std::string_view label, std::string_view text) { return Put(label).Put(OrSeparator(text)); }
    Line& Put(std::string_view label, long long number) { return Put(label).Put(std::to_string(number)); }
    Line& Pair(std::string_view label, int a, char separator, int b)
    {
        Put(label).Put(std::to_string(a));
        m_text += separator;
        return Put(std::to_string(b));
    }

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

void PutSection(Line& line, std::string_view label, const std::vector<std::optional<UnitEntryDump>>& entries,
    std::string_view player)
{
    line.Put("\n").Put(label).Put(":");
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        const bool own = !player.empty() && entry->Name == player;
        line.Put(own ? TextConstants::TrafficOwnMarker : TextConstants::ListSeparator)
            .Put(TextConstants::TrafficNameLabel, entry->Name)
            .Put(TextConstants::TrafficEntryIdLabel, entry->Id)
            .Put(TextConstants::TrafficSideLabel, entry->Side)
            .Put(TextConstants::TrafficTeamLabel, entry->Team)
            .Put(TextConstants::TrafficUnitStateLabel, entry->State)
            .Put(TextConstants::TrafficUnitTypeLabel, entry->UnitType)
            .Put(TextConstants::TrafficVariantLabel, entry->Variant)
            .Put(TextConstants::TrafficRelatedLabel, entry->Related1)
            .Put(TextConstants::ListSeparator, entry->Related2)
            .Put(TextConstants::ListSeparator, entry->Related3)
            .Pair(TextConstants::TrafficCellLabel, entry->X, ',', entry->Y)
            .Pair(TextConstants::TrafficHitPointsLabel, entry->HitPoints, '/', entry->HitPointsMax);
    }
}

} // namespace

TrafficLogger::TrafficLogger(ServerConnection& connection, GateResolver gate, const PlayerSession& session)
    : m_connection(connection)
    , m_resolveGate(std::move(gate))
    , m_session(session)
{
}

TrafficLogger::~TrafficLogger() { Dispose(); }

void TrafficLogger::Initialize()
{
    m_subscriptions += m_connection.Sent.Add([this](const std::string& text) { OnSent(text); });
    m_subscriptions += m_connection.MessageReceived.Add([this](const std::string& text) { OnMessage(text); });
    if (!m_busy.Subscribed() && m_resolveGate) {
        m_gate = &m_resolveGate();
        m_busy = m_gate->BusyChanged.Add([this](bool busy) { OnBusyChanged(busy); });
    }
}

void TrafficLogger::Dispose()
{
    m_subscriptions.Clear();
    m_busy.Reset();
}

bool TrafficLogger::IsInteresting(std::string_view text) { return TextMatch::ContainsAnyIgnoreCase(text, Keywords); }

void TrafficLogger::Write(std::string_view line)
{
    engine::Debug::Log(line);
    foundation::DebugLogBuffer::Append(foundation::DebugLogTag::Traffic, line);
}

void TrafficLogger::OnSent(const std::string& text)
{
    if (IsInteresting(text))
        Write(std::string(TextConstants::TrafficSentPrefix) + LogExcerpt::Of(text));
}

void TrafficLogger::OnBusyChanged(bool busy)
{
    Write(foundation::CompositeFormat::Format(TextConstants::TrafficBusyFormat,
        { TextConstants::TrafficBusyLabel, OnOff(busy), PlayerName(),
            GateBusy() ? TextConstants::TrafficTrueText : TextConstants::TrafficFalseText }));
}

void TrafficLogger::OnMessage(const std::string& text)
{
    if (!IsInteresting(text))
        return;
    const auto message = JsonHelper::ParseMessage(text);
    const std::string_view kind = message ? std::string_view(message->Kind) : std::string_view();
    const std::string_view type = message ? std::string_view(message->Type) : std::string_view();
    if (kind == TextConstants::TrafficBoardKind) {
        WriteBoardDump(text);
        return;
    }
    if (message && BattleRequestGate::IsStateMessage(*message)) {
        WriteStateDump(kind, type, text);
        return;
    }
    const std::string logged = SecretMasker::ForLog(text);
    Line line(logged.size() + 64);
    line.Put(TextConstants::TrafficMessagePrefix)
        .Put(kind)
        .Put(TextConstants::DescribeTypeLabel)
        .Put(type)
        .Put(TextConstants::DescribeStatusLabel)
        .Put(message ? std::string_view(message->Status) : std::string_view())
        .Put(TextConstants::TextSeparator)
        .Put(logged);
    Write(line.Text());
}

void TrafficLogger::WriteStateDump(std::string_view kind, std::string_view type, const std::string& text)
{
    const auto state = foundation::JsonExtensions::FromJson<StateDump>(text);
    if (!state) {
        Write(std::string(TextConstants::TrafficStateUnreadable) + std::string(kind)
            + std::string(TextConstants::TextSeparator) + LogExcerpt::Of(text));
        return;
    }
    const std::string_view player = m_session.Name;
    std::optional<std::size_t> ownIndex;
    for (std::size_t i = 0; i < state->Units.size() && !ownIndex && !player.empty(); ++i) {
        if (state->Units[i] && state->Units[i]->Name == player)
            ownIndex = i;
    }
    Line line(512);
    line.Put(TextConstants::TrafficBusyLabel)
        .Put(TextConstants::TrafficKindLabel, kind)
        .Put(TextConstants::DescribeTypeLabel, type)
        .Put(TextConstants::TrafficIdLabel, state->BattleId)
        .Put(TextConstants::TrafficPhaseLabel, state->Phase)
        .Put(TextConstants::TrafficRoundLabel, state->Round)
        .Put(TextConstants::TrafficSecondsLabel, state->SecondsLeft)
        .Put(TextConstants::TrafficPlayerLabel, PlayerName())
        .Put(TextConstants::TrafficOwnIndexLabel, ownIndex ? std::to_string(*ownIndex) : std::string())
        .Put(TextConstants::TrafficBusyStateLabel, OnOff(GateBusy()))
        .Put(TextConstants::TrafficUnitCountLabel, static_cast<long long>(state->Units.size()))
        .Put(TextConstants::TrafficReserveCountLabel, static_cast<long long>(state->Reserve.size()));
    PutSection(line, TextConstants::TrafficUnitsSection, state->Units, player);
    PutSection(line, TextConstants::TrafficReserveSection, state->Reserve, player);
    Write(line.Text());
}

void TrafficLogger::WriteBoardDump(const std::string& text)
{
    const auto board = foundation::JsonExtensions::FromJson<BoardDump>(text);
    if (!board) {
        Write(std::string(TextConstants::TrafficBoardPrefix) + LogExcerpt::Of(text));
        return;
    }
    Line line(256);
    line.Put(TextConstants::TrafficBusyLabel)
        .Put(TextConstants::TrafficBoardLabel, PlayerName())
        .Put(TextConstants::TrafficBusyStateLabel, OnOff(GateBusy()));
    if (!board->Cells.empty()) {
        line.Put(TextConstants::TrafficCellsLabel);
        for (std::size_t i = 0; i < board->Cells.size(); ++i) {
            const CellDump& cell = board->Cells[i];
            line.Put(i > 0 ? TextConstants::TrafficItemSeparator : std::string_view())
                .Put(cell.Name)
                .Pair(":", cell.From[0], ',', cell.From[1])
                .Pair(TextConstants::TrafficPairSeparator, cell.To[0], ',', cell.To[1]);
        }
        line.Put("]");
    }
    if (!board->Units.empty()) {
        line.Put(TextConstants::TrafficUnitsLabel);
        for (std::size_t i = 0; i < board->Units.size(); ++i) {
            line.Put(i > 0 ? TextConstants::TrafficItemSeparator : std::string_view())
                .Put(board->Units[i].Name)
                .Put(TextConstants::TrafficPairSeparator)
                .Put(board->Units[i].Id);
        }
        line.Put("]");
    }
    Write(line.Text());
}

std::string_view TrafficLogger::PlayerName() const { return OrSeparator(m_session.Name); }

bool TrafficLogger::GateBusy() const { return m_gate && m_gate->IsBusy(); }

} // namespace net
