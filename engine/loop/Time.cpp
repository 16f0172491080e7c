/*
 * Serves clock reads and settings from one TimeState, looked up anew through State(). With a
 * current Player that is the player's own state, otherwise a static idle one, so callers need no
 * null check. Setters write into whichever state is current at that moment.
 */
#include "engine/loop/Time.h"

#include "engine/loop/Player.h"

#include <algorithm>

namespace engine {

TimeState& Time::State()
{
    if (auto* player = Player::TryCurrent())
        return player->time();
    // Without a frame loop the clock stands still at zero.
    static TimeState idle;
    // A setting changed while no player is current stays in idle; nothing here carries it over to
    // a player.
    return idle;
}

// During a fixed step callers get the step length, not the frame's delta.
float Time::deltaTime() { return State().inFixedTimeStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(State().inFixedTimeStep ? State().fixedTime : State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }
int Time::frameCount() { return State().frameCount; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
// The floor keeps the step above zero: 0 or -1 is stored as 0.0001.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }

} // namespace engine
