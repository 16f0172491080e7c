/*
 * Plays a text script of user actions against the running scene through simulated mouse and
 * keyboard input. Parse turns each line into a Step and stops at the first bad one with its origin
 * and line number; Load does the same from a file. Advance is meant to be called once a frame with
 * the current time: it hands the current step to Play, which returns true when the step is done,
 * and Next moves on. A step that spans frames keeps its place in m_phase and its start in
 * m_stepStartedAt, and looks its objects up anew instead of holding pointers between frames. The
 * run ends as finished, failed or timed out, and stays so.
 */
#include "app/InputScript.h"

#include "app/TextConstantsRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/FileHelpers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace app {

namespace {

using TextConstants::ScriptQuote;

struct NamedKey {
    std::string_view name;
    engine::KeyCode key;
};

// Names are compared exactly, capitals included, and two of them stand for the same Return key.
constexpr std::array kNamedKeys {
    NamedKey {"Return", engine::KeyCode::Return},
    NamedKey {"Enter", engine::KeyCode::Return},
    NamedKey {"Tab", engine::KeyCode::Tab},
    NamedKey {"Backspace", engine::KeyCode::Backspace},
    NamedKey {"Escape", engine::KeyCode::Escape},
    NamedKey {"Space", engine::KeyCode::Space},
};

std::optional<engine::KeyCode> KeyNamed(std::string_view name)
{
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name)
            return named.key;
    }
    // One printable character is its own code (letters by their lower case).
    if (name.size() == 1 && name[0] > ' ' && name[0] < 127) {
        char c = name[0];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        return static_cast<engine::KeyCode>(c);
    }
    return std::nullopt;
}

// The whole text must be one finite number of zero or more: "2.5" gives 2.5, while "2.5s", "-1",
// "inf" and an empty text give null. Comparing the end pointer is what catches trailing
// characters.
std::optional<double> Seconds(std::string_view text)
{
    double value = 0.0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

// Splits at white space outside double quotes; the quotes stay in the words. Null when a quote is
// not closed.
std::optional<std::vector<std::string>> Words(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        if (!quoted && (c == ' ' || c == '\t')) {
            // Without this test a run of spaces would add empty words. An empty pair of quotes
            // still counts as a word, because the quote characters themselves start one.
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is built in it.
            word.clear();
            inWord = false;
            continue;
        }
        // The comment character counts only where a word would begin; inside a word it is ordinary
        // text. A line with nothing but a comment gives an empty list, which Parse skips.
        if (!quoted && c == TextConstants::ScriptComment && !inWord)
            break;
        // Quotes only switch the splitting off and on, they do not end a word: x "a b" gives the
        // two words x and "a b", the second with its quotes.
        if (c == ScriptQuote)
            quoted = !quoted;
        word += c;
        inWord = true;
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

// Used for plain arguments. Paths must not go through it, because ParsePath tells a label from an
// object name by the quotes.
std::string Unquoted(std::string_view word)
{
    if (word.size() >= 2 && word.front() == ScriptQuote && word.back() == ScriptQuote)
        return std::string(word.substr(1, word.size() - 2));
    return std::string(word);
}

// Accepts the exact name or the name followed directly by the clone suffix, so a script can name a
// prefab's instance by the prefab. The length test leaves no room for anything in between: wanted
// "Panel" does not match "Panel2" plus the suffix.
bool NameMatches(const std::string& name, const std::string& wanted)
{
    return name == wanted
        || (name.size() == wanted.size() + TextConstants::CloneSuffix.size() && name.starts_with(wanted)
            && name.ends_with(TextConstants::CloneSuffix));
}

// Looks at the object's own text and that of its direct children, no deeper, so a button is found
// by the caption beneath it. Children must be active; the object itself was already checked by
// FindFrom.
bool ShowsLabel(const engine::GameObject& object, const std::string& label)
{
    if (const auto* text = object.GetComponent<engine::Text>(); text && text->text() == label)
        return true;
    const engine::Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
        const engine::GameObject& child = transform.GetChild(i).gameObject();
        const auto* text = child.GetComponent<engine::Text>();
        if (child.activeInHierarchy() && text && text->text() == label)
            return true;
    }
    return false;
}

bool SegmentMatches(const engine::GameObject& object, const InputScript::Segment& segment)
{
    return segment.label ? ShowsLabel(object, segment.text) : NameMatches(object.name(), segment.text);
}

// Depth first from the object: the first active object that matches segment `index` with the
// rest of the path below it. A match whose descendants lack the rest does not end the search.
engine::GameObject* FindFrom(engine::GameObject& object, const std::vector<InputScript::Segment>& path, std::size_t index)
{
    // An inactive object rules out everything below it, so hidden panels can't satisfy a path.
    if (!object.activeInHierarchy())
        return nullptr;
    const engine::Transform& transform = object.transform();
    if (SegmentMatches(object, path[index])) {
        if (index + 1 == path.size())
            return &object;
        // The search below goes to any depth, so a path may leave out levels: A then C finds C in
        // A > B > C.
        for (std::size_t i = 0; i < transform.childCount(); ++i) {
            if (auto* found = FindFrom(transform.GetChild(i).gameObject(), path, index + 1))
                return found;
        }
    }
    // Reached when this object does not match or lacks the rest of the path; the same segment is
    // then tried on its descendants. Index stays below the path's size, because it grows only when
    // a further segment exists.
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
        if (auto* found = FindFrom(transform.GetChild(i).gameObject(), path, index))
            return found;
    }
    return nullptr;
}

// The camera that shows an object: the last drawn of the enabled cameras that draw its layer over
// the picture (clearing only depth, as the board's camera draws the board over the world, and
// while the board shows the world camera is off), else the main camera.
const engine::Camera* CameraFor(const engine::GameObject& object)
{
    const engine::Camera* main = engine::Camera::main();
    const engine::Camera* over = nullptr;
    // The mask has one bit for each layer, so layer 5 tests 1 << 5 = 32. A later match replaces an
    // earlier one, which makes the last in the list win.
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera != main && camera->clearFlags() == engine::CameraClearFlags::Depth
            && (camera->cullingMask() & (1 << object.layer())) != 0)
            over = camera;
    }
    return over ? over : main;
}

// A world coordinate: any finite number, negative ones too.
std::optional<float> Coordinate(std::string_view text)
{
    float value = 0.0f;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// An interface object's rectangle centre; an object of the world where its camera shows the
// middle of its collider (or its position without one).
std::optional<engine::Vector2> CentreOf(const engine::GameObject& object)
{
    // The type of the transform tells interface objects from world objects.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
    if (!rect) {
        const auto* collider = object.GetComponent<engine::Collider>();
        return InputScript::ScreenPointOf(
            collider ? collider->bounds().center : object.transform().position(), CameraFor(object));
    }
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (100, 40) and (300,
    // 80) give (200, 60). The result serves as a screen position as it is, without passing through
    // a camera.
    const auto corners = rect->GetWorldCorners();
    return engine::Vector2 {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

std::string At(std::string_view origin, int line)
{
    return std::string(origin) + ":" + std::to_string(line) + ": ";
}

} // namespace

// Gives the text for the step log. A typing step shows only the length of its text in bytes, not
// the text: "hello" is logged as (5 characters).
std::string InputScript::Step::Describe() const
{
    using TextConstants::ScriptClick, TextConstants::ScriptKey, TextConstants::ScriptQuit, TextConstants::ScriptSleep,
        TextConstants::ScriptType, TextConstants::ScriptWait;
    switch (kind) {
    case Kind::Wait:
        return std::string(ScriptWait) + " " + argument;
    case Kind::Click:
        return std::string(ScriptClick) + " " + argument;
    case Kind::ClickAt:
        return std::string(TextConstants::ScriptClickAt) + " " + argument;
    case Kind::Drag:
        return std::string(TextConstants::ScriptDrag) + " " + argument + " " + target;
    case Kind::Screen:
        return std::string(TextConstants::ScriptScreen) + " " + argument;
    case Kind::Type:
        return std::string(ScriptType) + " (" + std::to_string(argument.size()) + " characters)";
    case Kind::Key:
        return std::string(ScriptKey) + " " + argument;
    case Kind::Sleep:
        return std::string(ScriptSleep) + " " + argument;
    case Kind::Quit:
        return std::string(ScriptQuit);
    }
    return {};
}

std::optional<std::vector<InputScript::Segment>> InputScript::ParsePath(std::string_view path)
{
    std::vector<Segment> segments;
    std::string current;
    bool quoted = false;
    bool label = false;
    // Closes the current segment and refuses an empty one. That rejects an empty path, a leading,
    // trailing or doubled separator, and a label with nothing between its quotes.
    auto finish = [&] {
        if (current.empty())
            return false;
        segments.push_back({std::move(current), label});
        current.clear();
        label = false;
        return true;
    };
    for (const char c : path) {
        if (c == ScriptQuote) {
            // A label is a whole segment: "7", not Pad"7".
            if (!quoted && !current.empty())
                return std::nullopt;
            quoted = !quoted;
            label = true;
            continue;
        }
        // Between quotes the separator is part of the label, so captions that contain it can still
        // be matched.
        if (c == TextConstants::ScriptPathSeparator && !quoted) {
            if (!finish())
                return std::nullopt;
            continue;
        }
        if (label && !quoted)
            return std::nullopt; // text after a closing quote
        current += c;
    }
    if (quoted || !finish())
        return std::nullopt;
    return segments;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view origin, std::string& error)
{
    InputScript script;
    // Applies to the waiting steps that follow, until a later time-out line replaces it; steps
    // already parsed keep the value they were given.
    double timeout = DefaultTimeoutSeconds;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line break: the rest then becomes empty and the loop ends after
        // this line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = Words(line);
        if (!words) {
            error = At(origin, lineNumber) + std::string(TextConstants::ScriptUnclosedQuote);
            return std::nullopt;
        }
        if (words->empty())
            continue;
        const std::string& name = words->front();
        auto fail = [&](std::string_view what, std::string_view detail) {
            error = At(origin, lineNumber) + std::string(what) + std::string(detail);
            return std::nullopt;
        };
        // Quitting is the one step without an argument. Any other lone word, even an unknown one,
        // is reported here as lacking its argument.
        const bool bare = name == TextConstants::ScriptQuit;
        if (!bare && words->size() < 2)
            return fail(TextConstants::ScriptNeedsArgument, name);
        const bool takesTimeout = name == TextConstants::ScriptWait || name == TextConstants::ScriptClick
            || name == TextConstants::ScriptScreen;
        const bool drag = name == TextConstants::ScriptDrag;
        const bool clickAt = name == TextConstants::ScriptClickAt;
        // The limits count the step's name too: 1 for quit, 3 for a wait, click or screen step
        // with its optional seconds, 4 for a drag with seconds or a click at three coordinates, 2
        // for the rest.
        if (words->size() > (bare ? 1u : takesTimeout ? 3u : drag || clickAt ? 4u : 2u))
            return fail(TextConstants::ScriptTooManyArguments, {});
        if ((drag && words->size() < 3) || (clickAt && words->size() < 4))
            return fail(TextConstants::ScriptNeedsArgument, name);

        Step step;
        step.line = lineNumber;
        if (!bare)
            step.argument = Unquoted((*words)[1]);
        // A setting, not a step: nothing is added to the list, so it does not shift the step
        // numbers shown in logs and failures.
        if (name == TextConstants::ScriptTimeout) {
            const auto seconds = Seconds(step.argument);
            if (!seconds)
                return fail(TextConstants::ScriptBadSeconds, step.argument);
            timeout = *seconds;
            continue;
        }
        if (clickAt) {
            step.kind = Step::Kind::ClickAt;
            step.argument = (*words)[1] + " " + (*words)[2] + " " + (*words)[3];
            std::array<float, 3> values {};
            for (std::size_t i = 0; i < values.size(); ++i) {
                const auto value = Coordinate((*words)[i + 1]);
                if (!value)
                    return fail(TextConstants::ScriptBadCoordinate, (*words)[i + 1]);
                values[i] = *value;
            }
            step.point = {values[0], values[1], values[2]};
        } else if (drag) {
            step.kind = Step::Kind::Drag;
            // The raw words replace the unquoted argument, since ParsePath needs the quotes and
            // the log should show the path as written.
            step.argument = (*words)[1];
            step.target = (*words)[2];
            const auto from = ParsePath(step.argument);
            if (!from)
                return fail(TextConstants::ScriptBadPath, step.argument);
            const auto to = ParsePath(step.target);
            if (!to)
                return fail(TextConstants::ScriptBadPath, step.target);
            step.path = *from;
            step.targetPath = *to;
            step.seconds = timeout;
            // Seconds given on the line override the running time-out for this step alone.
            if (words->size() == 4) {
                const auto seconds = Seconds((*words)[3]);
                if (!seconds)
                    return fail(TextConstants::ScriptBadSeconds, (*words)[3]);
                step.seconds = *seconds;
            }
        } else if (takesTimeout) {
            step.kind = name == TextConstants::ScriptWait ? Step::Kind::Wait
                : name == TextConstants::ScriptClick      ? Step::Kind::Click
                                                          : Step::Kind::Screen;
            // A screen step keeps its unquoted argument: it is compared with the probe's answer as
            // a plain name, not parsed as a path.
            if (step.kind != Step::Kind::Screen) {
                step.argument = (*words)[1];
                const auto path = ParsePath(step.argument);
                if (!path)
                    return fail(TextConstants::ScriptBadPath, step.argument);
                step.path = *path;
            }
            step.seconds = timeout;
            if (words->size() == 3) {
                const auto seconds = Seconds((*words)[2]);
                if (!seconds)
                    return fail(TextConstants::ScriptBadSeconds, (*words)[2]);
                step.seconds = *seconds;
            }
        } else if (name == TextConstants::ScriptType) {
            step.kind = Step::Kind::Type;
        } else if (name == TextConstants::ScriptKey) {
            step.kind = Step::Kind::Key;
            const auto key = KeyNamed(step.argument);
            if (!key)
                return fail(TextConstants::ScriptUnknownKey, step.argument);
            step.key = *key;
        } else if (name == TextConstants::ScriptSleep) {
            step.kind = Step::Kind::Sleep;
            const auto seconds = Seconds(step.argument);
            if (!seconds)
                return fail(TextConstants::ScriptBadSeconds, step.argument);
            step.seconds = *seconds;
        } else if (bare) {
            step.kind = Step::Kind::Quit;
        } else {
            return fail(TextConstants::ScriptUnknownStep, name);
        }
        script.m_steps.push_back(std::move(step));
    }
    // A text with no steps is valid; its first Advance reports the run as finished.
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error)
{
    const std::optional<std::string> text = foundation::FileHelpers::ReadText(path);
    if (!text) {
        error = std::string(TextConstants::ScriptUnreadable) + path.string();
        return std::nullopt;
    }
    return Parse(*text, path.string(), error);
}

engine::GameObject* InputScript::Find(engine::SceneManager& scenes, const std::vector<Segment>& path)
{
    if (path.empty())
        return nullptr;
    // The active scene is searched first, so its match wins over one of the same name in the
    // persistent scene.
    for (engine::Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()}) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* found = FindFrom(*root, path, 0))
                return found;
        }
    }
    return nullptr;
}

// Steps that send no input can follow one another within a single call: two waits already met and
// the start of a click fit in one frame. Once the status is no longer Running, a call changes
// nothing and returns it again.
InputScript::Status InputScript::Advance(engine::SceneManager& scenes, engine::ManualInput& input, double now)
{
    while (m_status == Status::Running) {
        if (m_current >= m_steps.size()) {
            m_status = Status::Finished;
            break;
        }
        Step& step = m_steps[m_current];
        // Set on the first try only, and before Play, because the time-out and the sleep both read
        // it. Time spent on earlier steps therefore does not count against this one.
        if (!m_stepStartedAt) {
            m_stepStartedAt = now;
            engine::Debug::Log(std::string(TextConstants::ScriptStepLog) + std::to_string(m_current + 1) + ": "
                + step.Describe());
        }
        // False means either that the step needs another frame or that Play has just ended the
        // run; the status returned below tells which.
        if (!Play(step, scenes, input, now))
            break;
        // Input steps take their frame; the steps after them wait for the next one.
        const bool tookFrame = step.kind == Step::Kind::Click || step.kind == Step::Kind::ClickAt
            || step.kind == Step::Kind::Drag
            || step.kind == Step::Kind::Key || step.kind == Step::Kind::Type;
        Next();
        if (tookFrame)
            break;
    }
    return m_status;
}

bool InputScript::Play(Step& step, engine::SceneManager& scenes, engine::ManualInput& input, double now)
{
    switch (step.kind) {
    case Step::Kind::Wait:
        // Waited always returns false, so only finding the object completes the step; the call is
        // there to notice the time-out.
        return Find(scenes, step.path) != nullptr || Waited(step, now);
    case Step::Kind::Screen:
        // Without a probe the comparison counts as unmet, and the step runs until its time-out.
        return (m_screenProbe && m_screenProbe() == step.argument) || Waited(step, now);
    case Step::Kind::Click: {
        // The release comes before the lookup, because the press itself may have made the object
        // disappear, and the button must not stay down. At best a click takes three frames: found,
        // pressed, released.
        if (m_phase == 2) {
            input.ReleaseButton(0);
            return true;
        }
        engine::GameObject* target = Find(scenes, step.path);
        if (!target) {
            // An object that vanishes before the press must be found afresh and given its layout
            // frame again; the time-out goes on counting from the start of the step.
            m_phase = 0;
            (void)Waited(step, now);
            return false;
        }
        if (m_phase == 0) {
            m_phase = 1; // found: pressed next frame, once the layout has placed it
            return false;
        }
        const auto centre = CentreOf(*target);
        // Found but not at a point on screen: the run fails at once instead of waiting for the
        // time-out.
        if (!centre) {
            Fail(TextConstants::ScriptNotClickable, step.argument);
            return false;
        }
        input.MoveMouse(*centre);
        input.PressButton(0);
        m_phase = 2;
        return false;
    }
    case Step::Kind::ClickAt:
        return PlayClickAt(step, input);
    case Step::Kind::Drag:
        return PlayDrag(step, scenes, input, now);
    case Step::Kind::Type:
        input.Type(step.argument);
        return true;
    case Step::Kind::Key:
        // Press and release fall in separate frames, so that a frame passes with the key held
        // down.
        if (m_phase == 0) {
            input.PressKey(step.key);
            m_phase = 1;
            return false;
        }
        input.ReleaseKey(step.key);
        return true;
    case Step::Kind::Sleep:
        return now - *m_stepStartedAt >= step.seconds;
    case Step::Kind::Quit:
        // Returning false leaves the step current, and the changed status ends the loop, so steps
        // written after a quit are not played.
        m_status = Status::Finished;
        return false;
    }
    return false;
}

// One phase a frame: both ends found (pressed a frame later, once the layout has placed them),
// pressed on the first, half way, over the second, released there. The moves are far apart
// enough to pass the event system's drag threshold.
bool InputScript::PlayDrag(Step& step, engine::SceneManager& scenes, engine::ManualInput& input, double now)
{
    // Both ends are looked up each frame, so the drag follows objects that move meanwhile.
    engine::GameObject* from = Find(scenes, step.path);
    engine::GameObject* to = Find(scenes, step.targetPath);
    // From the press on, each call makes one move. With ends at (100, 100) and (300, 200), phase 2
    // moves to (200, 150), phase 3 to (300, 200), and phase 4 releases. If the dragged object is
    // gone in phase 2, the half-way move is skipped but the phase still advances.
    if (m_phase >= 2 && to) {
        if (const auto target = CentreOf(*to)) {
            if (m_phase == 4) {
                input.ReleaseButton(0);
                return true;
            }
            if (m_phase == 3)
                input.MoveMouse(*target);
            else if (from)
                if (const auto start = CentreOf(*from))
                    input.MoveMouse((*start + *target) * 0.5f);
            ++m_phase;
            return false;
        }
    }
    if (m_phase >= 2) {
        // The target went away under the pointer: let go where it is.
        input.ReleaseButton(0);
        // The step counts as done, so the script goes on with its next step.
        return true;
    }
    if (!from || !to) {
        m_phase = 0;
        (void)Waited(step, now);
        return false;
    }
    if (m_phase == 0) {
        m_phase = 1;
        return false;
    }
    const auto start = CentreOf(*from);
    if (!start || !CentreOf(*to)) {
        // Names the end that could not be placed, the first one when both fail.
        Fail(TextConstants::ScriptNotClickable, start ? step.target : step.argument);
        return false;
    }
    input.MoveMouse(*start);
    input.PressButton(0);
    m_phase = 2;
    return false;
}

// Pressed in the first frame, released in the next.
bool InputScript::PlayClickAt(const Step& step, engine::ManualInput& input)
{
    // Tested before the point is worked out, so the button is released even if the camera has
    // since moved the point out of view.
    if (m_phase == 1) {
        input.ReleaseButton(0);
        return true;
    }
    // No camera is named, so the main one is used. There is nothing to wait for here: a point out
    // of view fails the run in the same frame.
    const auto point = ScreenPointOf(step.point);
    if (!point) {
        Fail(TextConstants::ScriptNotClickable, step.argument);
        return false;
    }
    input.MoveMouse(*point);
    input.PressButton(0);
    m_phase = 1;
    return false;
}

std::optional<engine::Vector2> InputScript::ScreenPointOf(engine::Vector3 position, const engine::Camera* camera)
{
    if (!camera)
        camera = engine::Camera::main();
    if (!camera || !camera->enabled())
        return std::nullopt;
    const engine::Vector3 point = camera->WorldToScreenPoint(position);
    const engine::Vector2 flat {point.x, point.y};
    // The point must lie in front of the camera and within its part of the screen. Written as a
    // negation, the depth test also rejects a depth that is not a number.
    if (!(point.z > 0.0f) || !camera->pixelRect().Contains(flat))
        return std::nullopt;
    return flat;
}

// Ends the run, since Advance plays on only while the status is Running. Steps are numbered from
// 1, as in the step log.
void InputScript::Fail(std::string_view why, std::string_view what)
{
    m_status = Status::Failed;
    m_failure = std::string(TextConstants::ScriptStepLabel) + std::to_string(m_current + 1) + std::string(why)
        + std::string(what);
}

// Marks the run timed out once the step has waited longer than its time-out; never done.
bool InputScript::Waited(const Step& step, double now)
{
    // The limit itself still counts as waiting: with 10 seconds and a start at 5.0, the step goes
    // on at 15.0 and times out at 15.1. A time-out of 0 therefore still allows a second try in a
    // later frame.
    if (now - *m_stepStartedAt > step.seconds) {
        m_status = Status::TimedOut;
        m_failure = std::string(TextConstants::ScriptStepLabel) + std::to_string(m_current + 1)
            + std::string(TextConstants::ScriptTimedOut)
            + (step.kind == Step::Kind::Screen ? std::string(TextConstants::ScriptScreen) + " " : std::string())
            + step.argument;
    }
    return false;
}

void InputScript::Next()
{
    // The three values change together: a phase left over from the last step would make a
    // following click release a button it had not pressed.
    ++m_current;
    m_stepStartedAt.reset();
    m_phase = 0;
}

} // namespace app
