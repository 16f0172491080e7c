#pragma once

#include "net/BoardStateMessage.h"
#include "net/BoardUnit.h"
#include "net/CommandMenuEvents.h"
#include "net/TextConstantsGate.h"
#include "net/TurnChoice.h"

#include "engine/core/Event.h"
#include "engine/math/Vector2Int.h"
#include "foundation/GuardedEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {
struct ClientConfig;
}

namespace net {

class IScreenNavigator;
class ServerConnection;
struct ServerMessage;

// The client side of a battle. The board and the battle screen send every battle action through
// it, and learn from its events what the server answered.
//
// One operation at a time: TryBegin sets the busy flag (raising BusyChanged) or refuses with a
// log line; only the handling of received messages clears it, on a failed reply and on every
// battle state. A good reply to a cell action, a turn or a menu command leaves the gate busy until
// the battle state that follows. Every request carries the battle id of the last battle state.
//
// A command of the button grid menu that needs a board cell or a unit waits here (the pending
// commands) until the player picks one; a battle state and any reply to a menu command clear it.
// Main thread only. Its events are raised synchronously, in the order the operations state.
class BattleRequestGate {
public:
    using CellCommand = CommandMenuEvents::CellCommand;
    using TextCommand = CommandMenuEvents::TextCommand;

    // Whether the gate handles received messages at all (ClientConfig::silenceBattleGate).
    enum class Messages { Handle, Ignore };
    // Whether selecting a unit also answers a menu command that waits for one.
    enum class AnswerPending { No, Yes };

    // The configuration record's choice; a record that is not loaded handles messages.
    static Messages MessagesFromConfig(const foundation::ClientConfig* config);

    // Subscribes to the connection's received messages and to the menu's two command events;
    // the subscriptions end with the gate.
    BattleRequestGate(ServerConnection& connection, CommandMenuEvents& menu, IScreenNavigator& screens,
        Messages messages = Messages::Handle);
    BattleRequestGate(const BattleRequestGate&) = delete;
    BattleRequestGate& operator=(const BattleRequestGate&) = delete;

    // The state as this layer reads it, and the text it came in: the board and the battle screen
    // read their own records of the state from that text.
    foundation::GuardedEvent<const BoardStateMessage&, const std::string&> StateReceived {
        TextConstants::GateStateReceivedName
    };
    // The replies to cell actions and turns: whether the reply is good.
    foundation::GuardedEvent<bool> ReplyReceived { TextConstants::GateReplyReceivedName };
    foundation::GuardedEvent<bool> BusyChanged { TextConstants::GateBusyChangedName };
    // The target unit of a turn with attack moves.
    foundation::GuardedEvent<const std::string&> TurnSubmitted { TextConstants::GateTurnSubmittedName };
    foundation::GuardedEvent<const std::string&, const std::string&> PairReceived {
        TextConstants::GatePairReceivedName
    };
    // A unit's name, the cell it leaves and the cell it reaches.
    foundation::GuardedEvent<const std::string&, engine::Vector2Int, engine::Vector2Int> MoveReceived {
        TextConstants::GateMoveReceivedName
    };
    // The text to show the player for a failed battle action.
    foundation::GuardedEvent<const std::string&> ErrorReceived { TextConstants::GateErrorReceivedName };
    foundation::GuardedEvent<const BoardUnit&> UnitSelected { TextConstants::GateUnitSelectedName };
    // The closing state of a battle session.
    foundation::GuardedEvent<const BoardStateMessage&> SessionEnded { TextConstants::GateSessionEndedName };

    // The menu's pending commands; each replaces the one before it.
    void SetPendingCellCommand(CellCommand callback);
    void SetPendingTextCommand(TextCommand callback);
    bool HasPendingCellCommand() const { return static_cast<bool>(m_pendingCellCommand); }
    bool HasPendingTextCommand() const { return static_cast<bool>(m_pendingTextCommand); }

    // The player picked a cell: answers a pending cell command, or else sends a cell action.
    // Either begins an operation.
    void SendCellAction(engine::Vector2Int cell);
    // Answers a pending cell command only (beginning an operation); nothing without one.
    void AnswerCellCommand(engine::Vector2Int cell);
    // Makes the unit the selected one and raises UnitSelected; a null unit is ignored.
    void SetSelectedUnit(const BoardUnit* unit, AnswerPending answerPending);
    void SelectUnit(const BoardUnit* unit) { SetSelectedUnit(unit, AnswerPending::Yes); }
    // Sends the turn; attack moves need a selected unit (else ErrorReceived with
    // TextConstants::NoticeText and nothing sent). A null choice is ignored.
    void SubmitTurn(const TurnChoice* choice);
    // Asks the server to leave the battle, also without a battle id.
    void Leave();

    bool IsBusy() const { return m_busy; }
    // False, with a log line, while busy; else sets the flag and raises BusyChanged (true).
    bool TryBegin(std::string_view operation);
    // Clears the flag and raises BusyChanged (false); nothing when idle. No reason is logged as
    // TextConstants::GateEndDefaultReason.
    void EndOperation(std::optional<std::string_view> reason);

    // The id of the current battle: none until the first battle state or moves message.
    const std::optional<std::string>& BattleId() const { return m_battleId; }
    const std::optional<std::string>& SelectedUnitId() const { return m_selectedUnitId; }

    // The handler of every received text.
    void OnMessage(const ServerMessage& message, const std::string& text);
    // Logs the failed reply and raises ErrorReceived with its summary (or
    // TextConstants::DefaultErrorTitle when it has none).
    void ShowError(const ServerMessage& message, std::string_view text);
    // A battle state: one of the state kinds, or a good reply of the battle state type.
    static bool IsStateMessage(const ServerMessage& message);
    // A failed reply that OnMessage itself ends the operation for and reports through ShowError.
    // Other failed battle replies reach the player only when someone else calls ShowError.
    static bool ReportsOwnFailure(const ServerMessage& message);

private:
    void HandleMoves(const std::string& text);
    void HandleState(const ServerMessage& message, const std::string& text);
    void ShowBattleScreen(const ServerMessage& message);
    bool IsKeepScreenShown() const;

    ServerConnection& m_connection;
    CommandMenuEvents& m_menu;
    IScreenNavigator& m_screens;
    Messages m_messages;
    std::optional<std::string> m_selectedUnitId;
    std::optional<std::string> m_battleId;
    bool m_busy = false;
    TextCommand m_pendingTextCommand;
    CellCommand m_pendingCellCommand;
    engine::Subscriptions m_subscriptions;
};

} // namespace net
