/*
 * Answers static input queries by forwarding them to one shared InputState, created on first use.
 * Mouse buttons are first mapped to keys, so they go through the same key queries. Bad arguments
 * are logged and give a neutral result instead of throwing.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <set>

namespace engine {
namespace {

bool g_touchSupported = false;

bool CheckButton(int button)
{
    if (button >= 0 && button <= 2)
        return true;
    Debug::LogError("Input: mouse button " + std::to_string(button) + " is outside 0..2");
    return false;
}

// The set keeps the names already logged, so code that asks for a missing axis every frame logs it
// once.
void ReportUnknownAxis(std::string_view name)
{
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        Debug::LogError("Input: no axis named '" + std::string(name) + "'");
}

} // namespace

InputState& Input::State()
{
    static InputState state;
    return state;
}

Event<>& Input::StateUpdated()
{
    static Event<> event;
    return event;
}

// The check short-circuits, so a button such as 3 gives false without reaching MouseButtonKey, and
// is logged on every call.
bool Input::GetMouseButton(int button) { return CheckButton(button) && State().GetKey(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return CheckButton(button) && State().GetKeyDown(MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return CheckButton(button) && State().GetKeyUp(MouseButtonKey(button)); }

float Input::GetAxis(std::string_view name)
{
    float value = 0.0f;
    if (!State().GetAxis(name, value))
        ReportUnknownAxis(name);
    return value;
}

float Input::GetAxisRaw(std::string_view name)
{
    float value = 0.0f;
    if (!State().GetAxisRaw(name, value))
        ReportUnknownAxis(name);
    return value;
}

Touch Input::GetTouch(int index)
{
    const auto& touches = State().touches();
    // With no touches the size is 0, so even index 0 is rejected and a default Touch is returned.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is outside 0.."
            + std::to_string(static_cast<int>(touches.size()) - 1));
        return Touch {};
    }
    return touches[static_cast<size_t>(index)];
}

bool Input::touchSupported() { return g_touchSupported; }
void Input::SetTouchSupported(bool supported) { g_touchSupported = supported; }

} // namespace engine
