#pragma once

#include "engine/core/Subscription.h"
#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

class IInputSource;
class Player;

// Feeds Input from a source: in every input step of the player's frame it polls the source,
// rebuilds the frame's state and raises Input::StateUpdated. One driver at a time; make it after
// the Player and let it go before. The state starts idle with the driver and ends idle with it.
class InputDriver {
public:
    InputDriver(Player& player, IInputSource& source);
    ~InputDriver();
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;

    // One input step; the frame loop calls it, a test without a loop may too.
    void Poll();

private:
    Player& m_player;
    IInputSource& m_source;
    std::vector<InputEvent> m_events;
    Subscription m_hook;
};

} // namespace engine
