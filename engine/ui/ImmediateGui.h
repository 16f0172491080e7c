#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Image;
class Text;

// The look of an immediate-mode panel, in screen pixels.
struct GuiStyle {
    float fontSize = 14.0f;
    float labelHeight = 20.0f;
    // A button or a toggle.
    float buttonHeight = 24.0f;
    float sliderHeight = 16.0f;
    float thumbWidth = 10.0f;
    // Inside an area, round its controls.
    float padding = 8.0f;
    // Between two controls.
    float spacing = 4.0f;
    Color boxColour { 0.08f, 0.08f, 0.1f, 0.82f };
    Color controlColour { 0.28f, 0.3f, 0.34f, 1.0f };
    Color hoverColour { 0.36f, 0.38f, 0.44f, 1.0f };
    Color pressedColour { 0.18f, 0.2f, 0.24f, 1.0f };
    Color onColour { 0.3f, 0.55f, 0.85f, 1.0f };
    Color textColour = Color::white();
};

enum class GuiControlKind { Area, Label, Button, Toggle, Slider };

// A control as the last frame described it. The rectangle is in panel space (pixels from the
// screen's top-left corner, y down), as the calls take it.
struct GuiControl {
    GuiControlKind kind = GuiControlKind::Label;
    Rect rect;
    std::string text;
    // A slider's value; a toggle's 1 or 0.
    float value = 0.0f;
};

// An immediate-mode panel. Every frame, after LateUpdate's other work, it raises OnGUI; its
// handlers describe the controls again from scratch, in order, and read back at once what the
// pointer did to them: a button is pressed when the left button goes up over the button it went
// down on; a slider follows the pointer while the button held since it went down on it stays
// down. Controls are laid out top to bottom inside the open area (the whole screen when none is
// open). What the handlers describe is drawn with the interface's own widgets (images and texts
// under an overlay canvas that takes pointers, so the panel hides the scene from other clicks);
// controls not described in a frame vanish. The state of the panel (which control is held) is
// kept between frames by the order of the calls, so a handler describes the same controls in the
// same order while the pointer works on them. Main thread only.
class ImmediateGui final : public Behaviour {
public:
    // A root overlay canvas drawn above the others (at `sortingOrder`) carrying the panel.
    static ImmediateGui& Create(std::string name, int sortingOrder = kSortingOrder);
    static constexpr int kSortingOrder = 1000;

    // Raised once a frame while the panel is active and enabled.
    Event<ImmediateGui&> OnGUI;
    GuiStyle style;

    // Opens an area: a box at `rect` (panel space) whose controls follow one another inside its
    // padding. Areas nest; every BeginArea needs its EndArea in the same frame.
    void BeginArea(Rect rect);
    void EndArea();
    void Label(std::string_view text);
    // True in the frame the button is pressed.
    bool Button(std::string_view text);
    // The value after this frame's pointer: flipped in the frame the toggle is pressed.
    bool Toggle(bool value, std::string_view text);
    // The value after this frame's pointer, within low .. high (either may be the larger).
    float HorizontalSlider(float value, float low, float high);

    // The controls of the last frame, in the order they were described.
    const std::vector<GuiControl>& controls() const { return m_frame->described; }
    // A panel-space point as a screen point (y up), where the pointer would be over it.
    static Vector2 ToScreen(Vector2 panelPoint);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Element {
        Ref<GameObject> object;
        Ref<Image> image;
        Ref<Text> text;
    };
    struct Area {
        Rect rect;
        float cursor = 0.0f;
        float padding = 0.0f;
    };
    // What one frame has described so far, and the pointer as the frame reads it.
    struct FrameState {
        std::vector<Element> elements;
        std::size_t used = 0;
        std::vector<Area> areas;
        std::vector<GuiControl> described;
        int nextId = 0;
        // The control the left button went down on, or none.
        int held = kNone;
        Vector2 pointer;
    };
    static constexpr int kNone = -1;

    void BeginFrame();
    void EndFrame();
    // The next control's rectangle in the open area.
    Rect Next(float height);
    // Starts holding the control when the left button goes down over it.
    bool Hover(int id, const Rect& rect);
    Element& Draw(const Rect& rect, const Color* background, std::string_view text, TextAlignmentOptions alignment);
    Element& Take();

    Transient<FrameState> m_frame;
};

} // namespace engine
