/*
 * Checks in which frame a scripted event reaches the game. The script queues events against a time
 * or a frame number, the driver feeds those due into Input as the player steps, and an
 * InputRecorder in the scene notes in Update what it can see. The recorded lines therefore state
 * both the frame and the result.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Writes down, each Update, what of the input it watches changed this frame.
class InputRecorder : public Behaviour {
public:
    std::vector<std::string> lines;
    void Update() override
    {
        std::string line = std::to_string(Time::frameCount()) + ":";
        if (Input::GetMouseButtonDown(0))
            line += " down";
        if (Input::GetMouseButton(0))
            line += " held";
        if (Input::GetMouseButtonUp(0))
            line += " up";
        if (Input::GetKeyDown(KeyCode::Return))
            line += " return";
        if (!Input::inputString().empty())
            line += " text=" + Input::inputString();
        if (Input::touchCount() > 0)
            line += " touch";
        // A line that still ends in the bare colon saw nothing this frame and is left out. The
        // words follow the order of these checks, not of the events, hence "return text=a"
        // although the text was queued first.
        if (line.back() != ':')
            lines.push_back(line);
    }
};

TEST(ScriptedInputTest, EventsReachTheFramesOfTheirCues)
{
    Player player;
    ScriptedInput script;
    InputDriver driver(player, script);
    auto& recorder = GameObject::Create("Recorder").AddComponent<InputRecorder>();

    // Frames of 0.1 s start at 0, 0.1, 0.2, ...: frame n starts at (n - 1) / 10.
    script.At(0.25).TypeText("a")   // frame 4, which starts at 0.3
        .At(0.3).KeyPress(KeyCode::Return) // frame 4 too; its release goes on in frame 5
        .AtFrame(7).ClickAt({ 1, 1 })
        .TypeText("b");                // after the click's release: frame 8
    player.StepFrames(10, 0.1f);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(recorder.lines,
        (std::vector<std::string> { "4: return text=a", "7: down held", "8: up text=b" }));
}

TEST(ScriptedInputTest, AReleaseWaitsForTheFrameAfterItsPressAndTheRestWaitsWithIt)
{
    Player player;
    ScriptedInput script;
    InputDriver driver(player, script);
    auto& recorder = GameObject::Create("Recorder").AddComponent<InputRecorder>();

    // Nothing overtakes in the queue: TouchEnd has to wait for frame 3, so ButtonDown, queued
    // behind it, cannot go out in frame 2.
    script.AtFrame(2).TouchBegin(0, { 5, 5 }).TouchEnd(0, { 5, 5 }).ButtonDown().ButtonUp();
    EXPECT_EQ(script.pendingCount(), 4u);
    player.StepFrames(5, 0.1f);
    EXPECT_EQ(recorder.lines,
        (std::vector<std::string> { "2: touch", "3: down held touch", "4: up" }))
        << "the touch ends in frame 3 (seen as ended), the button goes down with it and up a frame later";
}

TEST(ScriptedInputTest, TheDriverLeavesTheInputIdle)
{
    Player player;
    ScriptedInput script;
    {
        // The inner scope ends the driver while the player lives on; its destructor is what clears
        // the held key and the mouse position.
        InputDriver driver(player, script);
        script.AtFrame(1).MoveTo({ 30, 40 }).KeyDown(KeyCode::W);
        player.Step(0.1f);
        EXPECT_TRUE(Input::GetKey(KeyCode::W));
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::mousePosition(), Vector3::zero());
}

} // namespace
