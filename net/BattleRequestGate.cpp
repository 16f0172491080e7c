/*
 * Runs the client's battle actions through a single busy flag and turns the server's messages into
 * events. Going out, a cell action, turn or leave request first takes the flag with TryBegin, then
 * copies in the stored battle id and is sent as JSON. Coming in, OnMessage handles move lists on
 * their own, then battle states, then failed or good replies. A battle state renews the battle id,
 * drops the selected unit and the pending commands and frees the flag. Events are raised in the
 * middle of these steps, so the order of assignments around them decides what a handler sees.
 */
#include "net/BattleRequestGate.h"

#include "net/IScreenNavigator.h"
#include "net/JsonHelper.h"
#include "net/JsonTokenReader.h"
#include "net/LogExcerpt.h"
#include "net/MessageText.h"
#include "net/ServerConnection.h"
#include "net/TextMatch.h"
#include "net/requests/BattleIdRequest.h"
#include "net/requests/CellActionRequest.h"
#include "net/requests/TurnRequest.h"

#include "engine/core/Log.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace net {

namespace {

// The moves and pairs of units that the server reports between two battle states. The server
// types their values loosely: pairs and cells are read with the tolerant converters.
struct BoardMovesMessage : ServerMessage {
    // Empty means that the message named no battle; HandleMoves then keeps the id it already has.
    std::string BattleId;
    std::optional<std::vector<JsonTokenReader::StringPair>> Pairs;
    // A unit's name to its from and to cells: x, y, x, y (further numbers are ignored), in the
    // server's order.
    JsonTokenReader::IntArrayMap Moves;
};

void from_json(const foundation::JsonValue& json, BoardMovesMessage& message)
{
    // The cast picks the overload for the base record. Without it the call would resolve to this
    // same function and recurse without end.
    from_json(json, static_cast<ServerMessage&>(message));
    using foundation::JsonFields;
    JsonFields::Read(json, TextConstants::MemberBattleId, message.BattleId);
    JsonFields::ReadWith(json, TextConstants::MemberPairs, message.Pairs, JsonTokenReader::PairArrayConverter::Read);
    JsonFields::ReadWith(json, TextConstants::MemberMoves, message.Moves, JsonTokenReader::IntArrayMapConverter::Read);
}

// Used by both OnMessage and ReportsOwnFailure, so the two agree on what counts as such a reply.
bool IsTurnOrCellActionReply(const ServerMessage& message)
{
    return message.Type == TextConstants::MessageTypeCellAction || message.Type == TextConstants::MessageTypeTurn;
}

// The kind alone can make a message an exit reply, whatever its type. A turn reply whose kind
// holds the marker therefore matches both this rule and the one for turns.
bool IsExitReply(const ServerMessage& message)
{
    return message.Type == TextConstants::MessageTypeLeave
        || (!message.Kind.empty() && TextMatch::ContainsIgnoreCase(message.Kind, TextConstants::ExitMarker));
}

// The parts are only views, copied into the result before the call returns, so temporaries in the
// list are fine.
std::string Concat(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// The view points into the optional's own string and must not be kept beyond the next change of
// it.
std::string_view OrEmpty(const std::optional<std::string>& text) { return text ? std::string_view(*text) : std::string_view(); }

} // namespace

BattleRequestGate::Messages BattleRequestGate::MessagesFromConfig(const foundation::ClientConfig* config)
{
    return config && config->silenceBattleGate ? Messages::Ignore : Messages::Handle;
}

BattleRequestGate::BattleRequestGate(ServerConnection& connection, CommandMenuEvents& menu,
    IScreenNavigator& screens, Messages messages)
    : m_connection(connection)
    , m_menu(menu)
    , m_screens(screens)
    , m_messages(messages)
{
    // The callbacks hold this object's address. m_subscriptions is the last member declared and so
    // the first destroyed, which ends the callbacks while the other members still exist.
    m_subscriptions += m_connection.OnAny([this](const ServerMessage& message, const std::string& text) { OnMessage(message, text); });
    m_subscriptions += m_menu.CellCommandRequested.Add(
        [this](const CellCommand& callback) { SetPendingCellCommand(callback); });
    m_subscriptions += m_menu.TextCommandRequested.Add(
        [this](const TextCommand& callback) { SetPendingTextCommand(callback); });
}

void BattleRequestGate::SetPendingCellCommand(CellCommand callback) { m_pendingCellCommand = std::move(callback); }

void BattleRequestGate::SetPendingTextCommand(TextCommand callback) { m_pendingTextCommand = std::move(callback); }

bool BattleRequestGate::TryBegin(std::string_view operation)
{
    if (m_busy) {
        engine::Debug::Log(Concat({ TextConstants::GateBusyLog, operation }));
        return false;
    }
    // Set before the event is raised, so a handler that tries to begin another operation is
    // already refused.
    m_busy = true;
    BusyChanged.Raise(true);
    engine::Debug::Log(Concat({ TextConstants::GateBeginLog, operation, TextConstants::GateIdLabel, OrEmpty(m_battleId) }));
    return true;
}

void BattleRequestGate::EndOperation(std::optional<std::string_view> reason)
{
    if (!m_busy)
        return;
    // Cleared before the event, so a handler of BusyChanged may begin the next operation at once.
    // The end line of this operation is then logged after the begin line of the next.
    m_busy = false;
    BusyChanged.Raise(false);
    engine::Debug::Log(Concat({ TextConstants::GateEndLog, reason.value_or(TextConstants::GateEndDefaultReason),
        TextConstants::GateIdLabel, OrEmpty(m_battleId) }));
}

void BattleRequestGate::SendCellAction(engine::Vector2Int cell)
{
    if (m_pendingCellCommand) {
        // When the gate is busy the command stays pending, and the player can pick a cell again
        // later.
        if (!TryBegin(TextConstants::OpAnswerCellCommand))
            return;
        // A copy: the command may replace itself while it runs. It stays stored until the
        // server's answer clears it.
        const CellCommand command = m_pendingCellCommand;
        command(cell);
        // The gate sends no cell action of its own here, and the flag stays set after the command
        // returns until a received message ends the operation.
        return;
    }
    if (!TryBegin(TextConstants::MessageTypeCellAction))
        return;
    CellActionRequest request;
    request.BattleId = m_battleId;
    // Coordinates travel as decimal text: cell (3, 5) is sent as "3" and "5".
    request.CellX = std::to_string(cell.x);
    request.CellY = std::to_string(cell.y);
    m_connection.Send(JsonHelper::Serialize(request));
}

void BattleRequestGate::AnswerCellCommand(engine::Vector2Int cell)
{
    // The pending command is tested first. With the tests swapped, a call without a command would
    // set the busy flag with nothing under way to clear it.
    if (!m_pendingCellCommand || !TryBegin(TextConstants::OpAnswerCellCommandDirect))
        return;
    const CellCommand command = m_pendingCellCommand;
    command(cell);
}

void BattleRequestGate::SetSelectedUnit(const BoardUnit* unit, AnswerPending answerPending)
{
    if (!unit)
        return;
    // Stored before the command and the event run, so both already see the new selection.
    // Selecting does not take the busy flag and works during an operation.
    m_selectedUnitId = unit->Id;
    if (answerPending == AnswerPending::Yes && m_pendingTextCommand) {
        const TextCommand command = m_pendingTextCommand;
        command(unit->Id);
    }
    // The unit is read again after the command has run, so the caller must keep it alive until
    // this event returns.
    UnitSelected.Raise(*unit);
}

void BattleRequestGate::SubmitTurn(const TurnChoice* choice)
{
    if (!choice)
        return;
    const bool attack = choice->AnyInFirstTwoGroups();
    // Checked before TryBegin, so a turn refused for want of a target leaves the gate idle.
    if (attack && (!m_selectedUnitId || m_selectedUnitId->empty())) {
        ErrorReceived.Raise(std::string(TextConstants::NoticeText));
        return;
    }
    if (!TryBegin(TextConstants::MessageTypeTurn))
        return;

    TurnRequest request;
    if (attack)
        request.Target = m_selectedUnitId;
    request.BattleId = m_battleId;
    // Each group fills at most two slots: the pick toggles after every set flag, so a third move
    // of one group writes the group's first slot again and wins over the first move.
    for (std::size_t group = attack ? 0 : 2; group < TurnChoice::GroupCount; ++group) {
        // Groups 0 and 1, the attack groups, share one prefix and later groups the other; the
        // remainder by two gives the side. Group 2 is thus the second prefix with side 0.
        const std::string_view prefix = group < 2 ? TextConstants::TurnSlotPrefixA : TextConstants::TurnSlotPrefixB;
        const int side = static_cast<int>(group % 2);
        int pick = 0;
        for (std::size_t move = 0; move < TurnChoice::MovesPerGroup; ++move) {
            if (!choice->Groups[group][move])
                continue;
            // Moves are counted from 0 here and from 1 in the request. With moves 0, 1 and 2 set,
            // slot 0 gets "1", slot 1 gets "2", then slot 0 is overwritten with "3".
            request.TrySetSlot(prefix, side, pick, std::to_string(move + 1));
            pick = 1 - pick;
        }
    }
    if (attack)
        TurnSubmitted.Raise(*m_selectedUnitId);
    // A choice without any move set gets here too and is sent with no slots filled.
    m_connection.Send(JsonHelper::Serialize(request));
}

void BattleRequestGate::Leave()
{
    if (!TryBegin(TextConstants::MessageTypeLeave))
        return;
    BattleIdRequest request;
    request.BattleId = m_battleId;
    const std::string json = JsonHelper::Serialize(request);
    // A missing id only turns the log line into an error; the request is sent either way.
    if (!m_battleId || m_battleId->empty())
        engine::Debug::LogError(Concat({ TextConstants::LeaveNoIdLog, json }));
    else
        engine::Debug::Log(Concat({ TextConstants::LeaveLog, *m_battleId, TextConstants::TextSeparator, json }));
    m_connection.Send(json);
}

void BattleRequestGate::OnMessage(const ServerMessage& message, const std::string& text)
{
    if (m_messages == Messages::Ignore)
        return;
    if (message.Kind == TextConstants::MoveListKind) {
        // A move list arrives between states, so it neither ends the operation nor touches the
        // selection or the pending commands.
        HandleMoves(text);
        return;
    }
    // Runs before the reply rules, so a message that is both a state and a failed reply has its
    // state applied before the error is reported.
    if (IsStateMessage(message))
        HandleState(message, text);

    // A reply that matches more than one rule below still reaches the player once.
    bool reported = false;
    const auto fail = [&](std::string_view reason) {
        EndOperation(reason);
        // std::exchange returns the old value, so the first failure shows the error and later ones
        // for the same message do not. EndOperation runs each time, which does nothing on an idle
        // gate.
        if (!std::exchange(reported, true))
            ShowError(message, text);
    };
    const bool ok = ServerMessage::IsOk(message);
    if (IsTurnOrCellActionReply(message)) {
        if (!ok)
            fail(message.Type + std::string(TextConstants::ReplyFailedSuffix));
        // Raised after a failure has freed the gate, so handlers can act at once on a bad reply.
        ReplyReceived.Raise(ok);
    }
    if (IsExitReply(message)) {
        // A good exit reply is only logged; this branch does not free the gate.
        if (ok) {
            engine::Debug::Log(Concat({ TextConstants::ExitOkLog, message.Type, TextConstants::KindLabel, message.Kind,
                TextConstants::TextSeparator, LogExcerpt::Of(text) }));
        } else {
            fail(TextConstants::ExitFailedReason);
        }
    }
    if (message.Kind == TextConstants::StatusText)
        engine::Debug::Log(Concat({ TextConstants::StatusLog, OrEmpty(m_battleId), TextConstants::TextSeparator, LogExcerpt::Of(text) }));
    if (message.Type == TextConstants::MessageTypeCommand) {
        if (!ok)
            fail(TextConstants::CommandFailedReason);
        // A command stays stored after it has run. Left here, it would take the player's next cell
        // pick as another answer.
        m_pendingCellCommand = nullptr;
        m_pendingTextCommand = nullptr;
    }
}

bool BattleRequestGate::IsStateMessage(const ServerMessage& message)
{
    const std::string& kind = message.Kind;
    // These kinds count as a state whether or not the message is good; the battle state type below
    // counts only when it is.
    if (kind == TextConstants::StateKindA || kind == TextConstants::StateKindB || kind == TextConstants::StatusText
        || kind == TextConstants::StateKindC)
        return true;
    return message.Type == TextConstants::MessageTypeBattleState && ServerMessage::IsOk(message);
}

// Mirrors the three places where OnMessage calls its failure handler. A rule added there needs its
// counterpart here, or a caller relying on this answer may show the same error a second time.
bool BattleRequestGate::ReportsOwnFailure(const ServerMessage& message)
{
    return !ServerMessage::IsOk(message)
        && (IsTurnOrCellActionReply(message) || IsExitReply(message)
            || message.Type == TextConstants::MessageTypeCommand);
}

void BattleRequestGate::HandleState(const ServerMessage& message, const std::string& text)
{
    // Done before the text is parsed, so the battle screen is asked for even when the state turns
    // out unreadable, and before StateReceived is raised.
    ShowBattleScreen(message);
    const auto state = foundation::JsonExtensions::FromJson<BoardStateMessage>(text);
    if (state)
        m_battleId = state->BattleId;
    else
        engine::Debug::LogError(Concat({ TextConstants::GateStateUnreadableLog, state.Error() }));
    // Each state drops the selection, so the next attack needs a new pick. It comes before the
    // events, so a unit that a handler selects in response is kept.
    m_selectedUnitId.reset();
    // The server answered: an unreadable state still ends the operation, or the gate would stay
    // busy for the rest of the battle.
    EndOperation(message.Kind.empty() ? message.Type : message.Kind);
    // The gate is idle by now, so handlers may begin an operation from inside StateReceived.
    // SessionEnded follows it, once the closing state has been delivered.
    if (state) {
        StateReceived.Raise(*state, text);
        if (message.Kind == TextConstants::StateKindC)
            SessionEnded.Raise(*state);
    }
    // Cleared after the events: handlers still find the old commands, and a command stored during
    // them is dropped as well.
    m_pendingCellCommand = nullptr;
    m_pendingTextCommand = nullptr;
}

void BattleRequestGate::HandleMoves(const std::string& text)
{
    const auto moves = foundation::JsonExtensions::FromJson<BoardMovesMessage>(text);
    if (!moves) {
        engine::Debug::LogError(Concat({ TextConstants::GateStateUnreadableLog, moves.Error() }));
        // An unreadable move list is only logged; the player gets no error and the stored id
        // stays.
        return;
    }
    if (!moves->BattleId.empty())
        m_battleId = moves->BattleId;
    for (const auto& [name, c] : moves->Moves) {
        // Four numbers are needed for two cells: 1, 2, 3, 4 is a move from (1, 2) to (3, 4). A
        // shorter list is skipped and the rest still go out.
        if (name.empty() || c.size() < 4)
            continue;
        MoveReceived.Raise(name, engine::Vector2Int(c[0], c[1]), engine::Vector2Int(c[2], c[3]));
    }
    // Pairs are raised after all the moves of the message, and a pair with an empty half is left
    // out.
    if (moves->Pairs) {
        for (const auto& [first, second] : *moves->Pairs) {
            if (!first.empty() && !second.empty())
                PairReceived.Raise(first, second);
        }
    }
}

void BattleRequestGate::ShowBattleScreen(const ServerMessage& message)
{
    if (m_screens.IsShown(ScreenRole::Battle))
        return;
    if (IsKeepScreenShown()) {
        // Over one of the keep screens, these messages leave the screen as it is. The other state
        // kinds bring up the battle screen, unless they come as a good reply of the battle state
        // type.
        const bool keep = message.Kind == TextConstants::StateKindC || message.Kind == TextConstants::StateKindB
            || (message.Type == TextConstants::MessageTypeBattleState && ServerMessage::IsOk(message));
        if (keep)
            return;
    }
    m_screens.Show(ScreenRole::Battle);
}

bool BattleRequestGate::IsKeepScreenShown() const
{
    return m_screens.IsShown(ScreenRole::KeepA) || m_screens.IsShown(ScreenRole::KeepB)
        || m_screens.IsShown(ScreenRole::KeepC);
}

void BattleRequestGate::ShowError(const ServerMessage& message, std::string_view text)
{
    std::string notice = MessageText::Summary(&message, nullptr);
    if (notice.empty())
        notice = TextConstants::DefaultErrorTitle;
    // The raw text is excerpted before it goes into the description, and the finished description
    // once more. The log gets this fuller form while the player gets only the summary.
    engine::Debug::LogError(LogExcerpt::Of(MessageText::Describe(&message, LogExcerpt::Of(text), nullptr)));
    ErrorReceived.Raise(notice);
}

} // namespace net
