/*
 * Checks the scripts that drive the client's input, first by parsing them alone and then by
 * playing them against live engine objects. The parser tests compare the resulting steps, or the
 * whole error text, with what is expected. The run tests share a fixture that builds a small UI
 * and a Play loop that advances the script, steps the player and moves a simulated clock on by the
 * same 1/60 s. What the script did is then read from the objects themselves: click counts, field
 * text, and small probe components that record drags and mouse presses.
 */
#include "app/InputScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::InputScript;
using Kind = InputScript::Step::Kind;

// A failed parse is recorded as a test failure but does not stop the test: the caller gets an
// empty script and goes on. A test that indexes the steps therefore has to assert their number
// first.
InputScript ParseOrFail(std::string_view text)
{
    std::string error;
    auto script = InputScript::Parse(text, "test.script", error);
    EXPECT_TRUE(script) << error;
    return script ? std::move(*script) : InputScript {};
}

// The nine steps come from ten statements, because timeout makes no step of its own and just
// changes the limit for what follows. Comment lines and blank lines make no steps either, but they
// count for line numbers.
TEST(InputScriptTest, ParsesEveryStepWithItsArgumentAndTimeOut)
{
    const InputScript script = ParseOrFail(R"(# a comment line
wait LoginScreen
timeout 4
click LoginScreen/Pad/"7" 2.5   # a trailing comment

type "alice smith"
key Return
key a
screen WorldPanelScreen
sleep 0.25
quit
clickat 1.5 0 -2470
)");
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_EQ(steps[0].line, 2);
    // This wait stands above the timeout step, so it still has the default limit.
    EXPECT_EQ(steps[0].seconds, InputScript::DefaultTimeoutSeconds);
    EXPECT_EQ(steps[1].kind, Kind::Click);
    ASSERT_EQ(steps[1].path.size(), 3u);
    EXPECT_EQ(steps[1].path[1].text, "Pad");
    EXPECT_FALSE(steps[1].path[1].label);
    EXPECT_EQ(steps[1].path[2].text, "7");
    // Quotes turn a segment into a label to match by its text; an unquoted segment such as Pad is
    // a name. The quotes themselves are not part of the stored text.
    EXPECT_TRUE(steps[1].path[2].label);
    EXPECT_EQ(steps[1].seconds, 2.5) << "its own time-out wins over the script's";
    EXPECT_EQ(steps[2].argument, "alice smith");
    EXPECT_EQ(steps[3].key, engine::KeyCode::Return);
    EXPECT_EQ(steps[4].key, engine::KeyCode::A);
    EXPECT_EQ(steps[5].kind, Kind::Screen);
    EXPECT_EQ(steps[5].seconds, 4.0) << "the timeout step applies to the steps after it";
    // For a sleep the seconds are its duration, so the limit of 4 in force here does not replace
    // 0.25.
    EXPECT_EQ(steps[6].seconds, 0.25);
    EXPECT_EQ(steps[7].kind, Kind::Quit);
    // The count covers the text between the quotes, space included: 5 + 1 + 5 = 11.
    EXPECT_EQ(steps[2].Describe(), "type (11 characters)") << "a typed text (a password) is never logged";
    EXPECT_EQ(steps[8].kind, Kind::ClickAt);
    EXPECT_EQ(steps[8].point, (engine::Vector3 {1.5f, 0.0f, -2470.0f})) << "world coordinates may be negative";
    EXPECT_EQ(steps[8].Describe(), "clickat 1.5 0 -2470");
}

// Each text must be refused with exactly the message given, so rewording an error in the parser
// means changing this table too. The first case has its bad step on the second line and must
// report 2; the one-line cases report 1.
TEST(InputScriptTest, RejectsBadLinesNamingTheLine)
{
    struct Case {
        const char* text;
        const char* why;
        const char* error;
    };
    // The last case needs a check of its own in the parser: the standard conversions accept nan as
    // a floating-point number, so refusing text that is not a number would let it through.
    const Case cases[] = {
        {"wait A\njump B", "an unknown step", "test.script:2: unknown step jump"},
        {"click", "a click needs a path", "test.script:1: this step needs an argument: click"},
        {"sleep soon", "seconds are a number", "test.script:1: not a number of seconds: soon"},
        {"sleep -1", "seconds are not negative", "test.script:1: not a number of seconds: -1"},
        {"wait A 1x", "a time-out is a number", "test.script:1: not a number of seconds: 1x"},
        {"key Hyper", "an unknown key name", "test.script:1: unknown key name: Hyper"},
        {"type \"open", "an unclosed quote", "test.script:1: a quote is not closed"},
        {"click A//B", "an empty path segment", "test.script:1: not a path of names and quoted labels: A//B"},
        {"click A/x\"7\"", "a label is a whole segment", "test.script:1: not a path of names and quoted labels: A/x\"7\""},
        {"quit now", "quit takes nothing", "test.script:1: too many arguments"},
        {"drag A", "a drag needs where it ends", "test.script:1: this step needs an argument: drag"},
        {"drag A B 2 3", "a drag takes two paths and a time-out", "test.script:1: too many arguments"},
        {"clickat 1 2", "a world point has three coordinates", "test.script:1: this step needs an argument: clickat"},
        {"clickat 1 2 3 4", "and no more", "test.script:1: too many arguments"},
        {"clickat 1 north 3", "each a number", "test.script:1: not a world coordinate: north"},
        {"clickat 1 nan 3", "a finite one", "test.script:1: not a world coordinate: nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh string for each case, so that a message left by one case cannot satisfy the
        // next.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "test.script", error));
        EXPECT_EQ(error, c.error);
    }
}

// An 800 x 600 overlay canvas with an event system, a panel (as a prefab clone) holding a
// labelled button and a text field, and the engine's input fed by the script.
class InputScriptRun : public ::testing::Test {
protected:
    // The members below are already constructed when this body runs, so the player exists before
    // the first object is created. The panel has to be made before the buttons and the field,
    // which are attached to it.
    InputScriptRun()
    {
        engine::Screen::SetResolution(800, 600, false);
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::CreateCanvasObject("Canvas");
        // The name carries the clone suffix while the scripts say just Panel, so each path that
        // starts there also checks that the lookup disregards the suffix.
        panel = &engine::CreateUIObject("Panel (Clone)", &canvas.transform());
        Rect(*panel).SetSizeDelta({400, 300});

        // A decoy with the same label, inactive: only active objects count.
        Button("Hidden", {0, 100}, "Go").gameObject().SetActive(false);
        // The two buttons lie 200 units apart and are 40 high, so neither covers the other.
        button = &Button("Confirm", {0, -100}, "Go");
        button->onClick.AddListener([this] { ++clicks; });

        engine::GameObject& fieldObject = engine::CreateUIObject("Field", &panel->transform());
        Rect(fieldObject).SetSizeDelta({200, 40});
        field = &fieldObject.AddComponent<engine::InputField>();
        field->SetTargetGraphic(&fieldObject.AddComponent<engine::Image>());
        field->SetTextComponent(&engine::CreateUIObject("Text", &fieldObject.transform()).AddComponent<engine::Text>());
    }
    // The resolution is static state that outlives the fixture, so it is set back to 1280 x 720
    // for the tests that run afterwards.
    ~InputScriptRun() override { engine::Screen::SetResolution(1280, 720, false); }

    // The cast is unchecked: pass only objects made by CreateUIObject, whose transform is a
    // RectTransform.
    static engine::RectTransform& Rect(engine::GameObject& object)
    {
        return static_cast<engine::RectTransform&>(object.transform());
    }

    // Adds a button under the panel, with the label's text on a child object. The path Panel/"Go"
    // therefore has to lead from the text to the button that holds it.
    engine::Button& Button(const char* name, engine::Vector2 position, const char* label)
    {
        engine::GameObject& object = engine::CreateUIObject(name, &panel->transform());
        Rect(object).SetSizeDelta({120, 40});
        Rect(object).SetAnchoredPosition(position);
        auto& result = object.AddComponent<engine::Button>();
        result.SetTargetGraphic(&object.AddComponent<engine::Image>());
        auto& text = engine::CreateUIObject("Label", &object.transform()).AddComponent<engine::Text>();
        text.SetText(label);
        // With the label out of the raycast, a click on it lands on the button's own image.
        text.SetRaycastTarget(false);
        return result;
    }

    // Plays the script frame by frame (a frame is 1/60 s) until it stops or the frames run out.
    InputScript::Status Play(InputScript& script, int frames = 600)
    {
        // The default of 600 frames is 10 simulated seconds. Running out of frames leaves the
        // status at Running, and since the clock and the script keep their state, a second call
        // carries on where the first one stopped.
        for (int i = 0; i < frames && script.status() == InputScript::Status::Running; ++i) {
            (void)script.Advance(player.scenes(), input, now);
            // The script is advanced before the player steps, so the frame already runs with the
            // input the script has just given.
            player.Step(1.0f / 60.0f);
            now += 1.0 / 60.0;
        }
        return script.status();
    }

    // Members are destroyed in reverse order: the log capture outlives the player, and the driver,
    // which is built from the player and the input, goes before both.
    engine::LogCapture log;
    engine::Player player;
    engine::ManualInput input;
    engine::InputDriver driver {player, input};
    engine::GameObject* panel = nullptr;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    int clicks = 0;
    double now = 0.0;
};

// The click on the field has to come before the type step, as the text goes to whatever has the
// focus.
TEST_F(InputScriptRun, ClicksByLabelTypesIntoTheFocusedFieldAndQuits)
{
    InputScript script = ParseOrFail("wait Panel\nclick Panel/\"Go\"\nclick Panel/Field\ntype \"alice\"\nquit\nwait Never");
    EXPECT_EQ(Play(script), InputScript::Status::Finished);
    EXPECT_EQ(clicks, 1) << "the active button with the label, not the hidden one";
    EXPECT_EQ(field->text(), "alice");
    // Steps are indexed from 0 here: wait, two clicks and type are 0 to 3, so the script stays on
    // the quit at 4.
    EXPECT_EQ(script.current(), 4u) << "quit ends the run; the steps after it never play";
    EXPECT_FALSE(log.Contains(engine::LogType::Info, "alice"));
}

TEST_F(InputScriptRun, AWaitThatNeverEndsTimesOutNamingTheStep)
{
    InputScript script = ParseOrFail("wait Panel\nwait Panel/Missing 0.5\nquit");
    EXPECT_EQ(Play(script), InputScript::Status::TimedOut);
    // The message counts steps from 1, unlike current(), so the second wait is step 2.
    EXPECT_EQ(script.failure(), "script step 2 timed out: waiting for Panel/Missing");
    EXPECT_GE(now, 0.5);
    // The margin of 0.1 s is six frames, which also has to cover the first wait.
    EXPECT_LT(now, 0.6) << "it gives up once its time-out has passed";

    // The clock already stands past 0.5 when this script starts, so its limit of 0.2 s has to be
    // measured from the start of the step and not from zero.
    InputScript screens = ParseOrFail("screen WorldPanelScreen 0.2");
    std::string current = "LoginPanelScreen";
    // The probe reads the local string by reference, so the assignment below changes what the
    // script sees on its next frame.
    screens.SetScreenProbe([&current] { return current; });
    // Five frames are about 0.083 s, well inside the limit of 0.2 s.
    EXPECT_EQ(Play(screens, 5), InputScript::Status::Running);
    current = "WorldPanelScreen";
    EXPECT_EQ(Play(screens), InputScript::Status::Finished);
}

TEST_F(InputScriptRun, AClickWaitsForItsObjectToBecomeActive)
{
    button->gameObject().SetActive(false);
    InputScript script = ParseOrFail("click Panel/Confirm 5\nquit");
    // Thirty frames are half a second of the five allowed, so the click is still waiting and has
    // not failed.
    EXPECT_EQ(Play(script, 30), InputScript::Status::Running);
    EXPECT_EQ(clicks, 0);
    button->gameObject().SetActive(true);
    EXPECT_EQ(Play(script), InputScript::Status::Finished);
    EXPECT_EQ(clicks, 1);
}

// Records what a drag delivers to its source and to what it was dropped on.
class DragProbe : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IDropHandler {
public:
    // Kept in order of arrival, so a comparison checks the sequence as well as the calls.
    std::vector<std::string> events;
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    // Moves leave no entry, which keeps the expected lists independent of how many frames a drag
    // takes.
    void OnDrag(engine::PointerEventData&) override { }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
    // Names the object the drag started on, which shows that the drop event still knows its
    // source.
    void OnDrop(engine::PointerEventData& data) override { events.push_back("drop " + data.pointerDrag->name()); }
};

// Both ends carry the same probe, so the exact lists also prove what must not arrive: the source
// gets no drop, and the target no begin or end.
TEST_F(InputScriptRun, ADragPressesOnTheFirstObjectAndReleasesOnTheSecond)
{
    auto& source = button->gameObject().AddComponent<DragProbe>();
    auto& target = field->gameObject().AddComponent<DragProbe>();
    InputScript script = ParseOrFail("drag Panel/Confirm Panel/Field\nquit");
    EXPECT_EQ(Play(script), InputScript::Status::Finished);
    EXPECT_EQ(source.events, (std::vector<std::string> {"begin", "end"}));
    EXPECT_EQ(target.events, std::vector<std::string> {"drop Confirm"});
    EXPECT_EQ(clicks, 0) << "a drag is no click of the button it starts on";
}

// Where the left button went down, as the engine's input saw it.
class PressProbe : public engine::Behaviour {
public:
    std::vector<engine::Vector2> presses;
    void Update() override
    {
        // The button-down query holds for the frame of the press, so holding the button adds no
        // further entries.
        if (engine::Input::GetMouseButtonDown(0))
            presses.push_back({engine::Input::mousePosition().x, engine::Input::mousePosition().y});
    }
};

TEST_F(InputScriptRun, ClicksInTheWorldPressWhereTheMainCameraShowsThePointOrTheObject)
{
    // The main camera at the origin looks along +z; a box stands 10 ahead, to the right.
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    engine::GameObject& box = engine::GameObject::Create("Box");
    box.transform().SetPosition({2.0f, -1.0f, 10.0f});
    // The collider's centre is one above the object's position: (2, -1, 10) + (0, 1, 0) = (2, 0,
    // 10). The two differ in height, so the check of y below tells a click on the collider from
    // one on the object's origin.
    box.AddComponent<engine::BoxCollider>().SetCenter({0.0f, 1.0f, 0.0f});
    auto& probe = panel->AddComponent<PressProbe>();

    InputScript script = ParseOrFail("clickat 0 0 10\nclick Box\nquit");
    EXPECT_EQ(Play(script), InputScript::Status::Finished) << script.failure();
    ASSERT_EQ(probe.presses.size(), 2u);
    EXPECT_NEAR(probe.presses[0].x, 400.0f, 0.5f) << "the point straight ahead is the screen's middle";
    EXPECT_NEAR(probe.presses[0].y, 300.0f, 0.5f);
    // The expected pixel comes from the same camera, so the test does not depend on its field of
    // view.
    const engine::Vector3 boxCentre = camera.WorldToScreenPoint({2.0f, 0.0f, 10.0f});
    EXPECT_NEAR(probe.presses[1].x, boxCentre.x, 0.5f) << "the middle of its collider";
    EXPECT_NEAR(probe.presses[1].y, boxCentre.y, 0.5f);
    EXPECT_GT(probe.presses[1].x, 400.0f);

    // A point behind the camera cannot be clicked; without a main camera nothing can.
    InputScript behind = ParseOrFail("clickat 0 0 -10");
    EXPECT_EQ(Play(behind), InputScript::Status::Failed);
    EXPECT_EQ(behind.failure(), "script step 1 has nothing on the screen to click: 0 0 -10");
    // The camera itself stays in place; without the tag it no longer counts as the main one, and
    // the same click on the box that worked above now fails.
    eye.SetTag({});
    InputScript noCamera = ParseOrFail("click Box");
    EXPECT_EQ(Play(noCamera), InputScript::Status::Failed);
    EXPECT_EQ(noCamera.failure(), "script step 1 has nothing on the screen to click: Box");
}

// An object on a layer that a camera draws over the main camera's picture is clicked where that
// camera shows it (the board's camera over the world's).
TEST_F(InputScriptRun, ClicksAnObjectWhereTheCameraOfItsLayerShowsIt)
{
    constexpr int boardLayer = 11;
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    engine::GameObject& boardEye = engine::GameObject::Create("BoardEye");
    // Standing 3 to the left, this camera shows the unit right of the middle, while the main
    // camera, looking straight at it, would show it at x = 400. That difference lets the last
    // check tell the two apart.
    boardEye.transform().SetPosition({-3.0f, 0.0f, 0.0f});
    auto& boardCamera = boardEye.AddComponent<engine::Camera>();
    // The mask has one bit for each layer, so this camera draws layer 11 and nothing else.
    boardCamera.SetCullingMask(1 << boardLayer);
    boardCamera.SetClearFlags(engine::CameraClearFlags::Depth);
    boardCamera.SetDepth(1.0f);
    engine::GameObject& unit = engine::GameObject::Create("Unit");
    unit.SetLayer(boardLayer);
    unit.transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto& probe = panel->AddComponent<PressProbe>();

    InputScript script = ParseOrFail("click Unit\nquit");
    EXPECT_EQ(Play(script), InputScript::Status::Finished) << script.failure();
    ASSERT_EQ(probe.presses.size(), 1u);
    const engine::Vector3 shown = boardCamera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(probe.presses[0].x, shown.x, 0.5f);
    EXPECT_GT(probe.presses[0].x, 400.0f) << "right of the middle, as the board camera stands to the left";
}

} // namespace
