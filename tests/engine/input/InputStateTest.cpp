/*
 * Drives an InputState frame by frame and checks what can be read from it: keys, mouse, axes,
 * touches and typed text. The Frame helper opens a frame, applies that frame's events in order,
 * then moves the axes by the frame time. State carries over from one call to the next, so the
 * expectations in a test depend on the frames before them. The last test also goes through the
 * static Input calls.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

// Applies one frame of events.
void Frame(InputState& state, const std::vector<InputEvent>& events, float deltaSeconds = 0.1f)
{
    // Comes first because it ends the last frame's short-lived facts, such as down, up, scroll and
    // typed text.
    state.BeginFrame();
    for (const InputEvent& event : events)
        state.Apply(event);
    // Comes after the events, so that a key pressed in this frame already moves its axis: D held
    // for 0.1 s gives 0.3.
    state.UpdateAxes(deltaSeconds);
}

TEST(InputStateTest, DownAndUpHoldOnlyInTheFrameOfTheChange)
{
    InputState state;
    struct Expect {
        bool held;
        bool down;
        bool up;
    };
    auto check = [&](Expect e) {
        EXPECT_EQ(state.GetKey(KeyCode::Space), e.held);
        EXPECT_EQ(state.GetKeyDown(KeyCode::Space), e.down);
        EXPECT_EQ(state.GetKeyUp(KeyCode::Space), e.up);
    };
    Frame(state, { InputEvent::KeyDown(KeyCode::Space) });
    check({ true, true, false });
    Frame(state, { InputEvent::KeyDown(KeyCode::Space) }); // a repeat of a held key
    check({ true, false, false });
    Frame(state, { InputEvent::KeyUp(KeyCode::Space) });
    check({ false, false, true });
    Frame(state, { InputEvent::KeyUp(KeyCode::Space) }); // a release of a free key
    check({ false, false, false });
    // A tap shorter than a frame leaves the key free yet sets both edges, so code that polls once
    // per frame does not miss it.
    Frame(state, { InputEvent::KeyDown(KeyCode::Space), InputEvent::KeyUp(KeyCode::Space) });
    check({ false, true, true });
    EXPECT_FALSE(state.anyKey());
    EXPECT_TRUE(state.anyKeyDown());
}

TEST(InputStateTest, MouseButtonsAreKeysAndTheMouseMovesByDelta)
{
    InputState state;
    Frame(state, { InputEvent::MouseMove({ 10, 20 }), InputEvent::ButtonDown(1), InputEvent::Scroll({ 0, 2 }),
                     InputEvent::Text("h"), InputEvent::Text("i") });
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Mouse1));
    EXPECT_EQ(state.mousePosition(), Vector3(10, 20, 0));
    EXPECT_EQ(state.inputString(), "hi");
    float value = 0.0f;
    ASSERT_TRUE(state.GetAxis("Mouse ScrollWheel", value));
    EXPECT_FLOAT_EQ(value, 0.2f);
    Frame(state, { InputEvent::MouseMove({ 40, 10 }) });
    ASSERT_TRUE(state.GetAxisRaw("Mouse X", value));
    // The pointer went from (10, 20) to (40, 10), a delta of (30, -10). The mouse axes scale it by
    // 0.1, giving 3 and -1, as the scroll of 2 gave 0.2 above.
    EXPECT_FLOAT_EQ(value, 3.0f);
    ASSERT_TRUE(state.GetAxisRaw("Mouse Y", value));
    EXPECT_FLOAT_EQ(value, -1.0f);
    EXPECT_EQ(state.mouseScrollDelta(), Vector2::zero());
    EXPECT_TRUE(state.inputString().empty());
    EXPECT_TRUE(state.GetKey(KeyCode::Mouse1));
}

TEST(InputStateTest, KeyAxesMoveTowardsTheKeysAndSnapWhenReversed)
{
    InputState state;
    float value = 0.0f;
    Frame(state, { InputEvent::KeyDown(KeyCode::D) });
    state.GetAxis("Horizontal", value);
    EXPECT_FLOAT_EQ(value, 0.3f) << "3 units per second over 0.1 s";
    state.GetAxisRaw("Horizontal", value);
    EXPECT_FLOAT_EQ(value, 1.0f);
    for (int i = 0; i < 5; ++i)
        Frame(state, {});
    state.GetAxis("Horizontal", value);
    // From 0.3, five more steps of 0.3 would make 1.8, so this shows the clamp.
    EXPECT_FLOAT_EQ(value, 1.0f) << "held at the end of the range";

    Frame(state, { InputEvent::KeyUp(KeyCode::D), InputEvent::KeyDown(KeyCode::LeftArrow) });
    state.GetAxis("Horizontal", value);
    EXPECT_FLOAT_EQ(value, -0.3f) << "through 0 at once, then on towards -1";
    // LeftArrow is still held from the frame before, so the raw value is -1 + 1.
    Frame(state, { InputEvent::KeyDown(KeyCode::RightArrow) });
    state.GetAxisRaw("Horizontal", value);
    EXPECT_FLOAT_EQ(value, 0.0f) << "both ways held cancel out";
    EXPECT_FALSE(state.GetAxis("Jump", value));
}

TEST(InputStateTest, TouchesGoThroughTheirPhasesAndLeaveAFrameAfterEnding)
{
    InputState state;
    Frame(state, { InputEvent::TouchBegin(7, { 5, 5 }), InputEvent::TouchBegin(8, { 50, 50 }) });
    ASSERT_EQ(state.touches().size(), 2u);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);
    Frame(state, {});
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Stationary);
    Frame(state, { InputEvent::TouchMove(7, { 8, 9 }) });
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.touches()[0].deltaPosition, Vector2(3, 4));
    // An ended or cancelled touch stays listed for this frame so that its last phase can be read;
    // the next frame drops it.
    Frame(state, { InputEvent::TouchEnd(7, { 8, 9 }), InputEvent::TouchCancel(8) });
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.touches()[1].phase, TouchPhase::Canceled);
    Frame(state, {});
    EXPECT_TRUE(state.touches().empty());

    state.SetMultiTouchEnabled(false);
    // Finger 2 is turned away at its begin, so its later move finds no touch and adds none.
    Frame(state, { InputEvent::TouchBegin(1, { 0, 0 }), InputEvent::TouchBegin(2, { 1, 1 }),
                     InputEvent::TouchMove(2, { 3, 3 }) });
    ASSERT_EQ(state.touches().size(), 1u) << "only the first finger without multi-touch";
    EXPECT_EQ(state.touches()[0].fingerId, 1);
}

TEST(InputStateTest, BadButtonsKeysAndTouchIndexesAreLoggedAndIgnored)
{
    LogCapture log;
    InputState state;
    Frame(state, { InputEvent::ButtonDown(9), InputEvent::KeyDown(static_cast<KeyCode>(4000)) });
    EXPECT_FALSE(state.anyKey());
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    // Two from the bad events, then one each for the mouse button, the touch index and the unknown
    // axis: 2 + 3 = 5, though the axis was read twice.
    EXPECT_EQ(log.Count(LogType::Error), 5u) << "an unknown axis is reported once";
}

} // namespace
