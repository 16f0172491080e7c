#include "engine/input/InputDriver.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"

#include <cassert>

namespace engine {
namespace {

InputDriver* g_driver = nullptr;

} // namespace

InputDriver::InputDriver(Player& player, IInputSource& source)
    : m_player(player)
    , m_source(source)
{
    assert(!g_driver && "one InputDriver at a time");
    g_driver = this;
    Input::State().Reset();
    Input::SetTouchSupported(source.touchSupported());
    m_hook = player.AddHook(FramePhase::Input, [this] { Poll(); });
}

InputDriver::~InputDriver()
{
    m_hook.Reset();
    Input::State().Reset();
    Input::SetTouchSupported(false);
    g_driver = nullptr;
}

void InputDriver::Poll()
{
    // The input step runs before the clock advances: the frame about to run is the next one,
    // and it starts at the real time the previous frame ended.
    const TimeState& time = m_player.time();
    const InputClock clock { time.frameCount + 1, time.realtimeSinceStartup };
    m_events.clear();
    try {
        m_source.Poll(clock, m_events);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("input source failed: ") + error.what());
        m_events.clear();
    }
    InputState& state = Input::State();
    state.BeginFrame();
    for (const InputEvent& event : m_events)
        state.Apply(event);
    // This frame's length is not known yet; smoothing uses the last one's.
    state.UpdateAxes(time.unscaledDeltaTime);
    Input::SetTouchSupported(m_source.touchSupported());
    Input::StateUpdated().Raise();
}

} // namespace engine
