#pragma once

#include "net/BattleRequestGate.h"
#include "net/ErrorNoticePresenter.h"
#include "net/MessageDispatcher.h"

#include "foundation/text/TextSubstitutionTable.h"

#include "tests/net/ShellFakes.h"

namespace nettest {

// What a received failure passes through on its way to the player: the gate, the dispatcher and
// its presenter, over fake shell services. Dialogs need a frame loop.
struct RoutingStack {
    enum class Gate { Routed, Unset };

    explicit RoutingStack(net::ServerConnection& connection, Gate routed = Gate::Routed)
        : gate(connection, menu, screens)
        , presenter(notices, dialogs, lookup)
        , dispatcher(connection, lookup, presenter, routed == Gate::Routed ? &gate : nullptr)
    {
    }

    net::CommandMenuEvents menu;
    FakeScreens screens;
    FakeNotices notices;
    FakeDialogs dialogs;
    foundation::TextSubstitutionTable lookup;
    net::BattleRequestGate gate;
    net::ErrorNoticePresenter presenter;
    net::MessageDispatcher dispatcher;
};

} // namespace nettest
