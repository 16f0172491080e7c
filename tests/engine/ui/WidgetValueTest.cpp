/*
 * Checks the widgets that hold a value, and the events they raise. Most tests drive a widget
 * through its setters and compare a log filled by its listeners, so that missing, repeated and
 * misordered events all show. The slider's track test goes through pointer input and frames
 * instead. The rules covered are limits on the value, silent changes, editing the listener list
 * during a raise, and a toggle group's single choice.
 */
#include "UiTestSupport.h"

#include "engine/content/Sprite.h"
#include "engine/content/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

using WidgetValueTest = UiScene;

// Every value widget: a change raises the listeners once with the new value, setting the same
// value again raises nothing, and the silent setter changes the value without raising.
TEST_F(WidgetValueTest, ValueWidgetsRaiseOnlyOnAChangeAndNotWhenSilent)
{
    // All four widgets write to this one log, so the comparison at the end checks the count and
    // order of events across them.
    std::vector<std::string> raised;
    auto record = [&raised](const std::string& what) { raised.push_back(what); };

    Toggle& toggle = CreateUIObject("Toggle", &root()).AddComponent<Toggle>();
    toggle.onValueChanged.AddListener([&](bool on) { record(on ? "toggle on" : "toggle off"); });
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    // Silent setters are followed by a read of the value, because the log alone can't tell a
    // silent change from none.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());

    Slider& slider = CreateUIObject("Slider", &root()).AddComponent<Slider>();
    slider.onValueChanged.AddListener([&](float value) { record("slider " + std::to_string(value)); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(7.0f); // clamped to 1
    // The comparison is with the stored value, already clamped to 1, so this raises nothing
    // although the last call asked for 7.
    slider.SetValue(1.0f);
    slider.SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);

    Dropdown& dropdown = CreateUIObject("Dropdown", &root()).AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string> { "a", "b", "c" });
    dropdown.onValueChanged.AddListener([&](int value) { record("dropdown " + std::to_string(value)); });
    // A filled dropdown starts on option 0, so 2 is a change.
    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown.value(), 1);

    InputField& field = CreateUIObject("Field", &root()).AddComponent<InputField>();
    field.onValueChanged.AddListener([&](const std::string& text) { record("field " + text); });
    field.SetText("abc");
    field.SetText("abc");
    field.SetTextWithoutNotify("xyz");
    EXPECT_EQ(field.text(), "xyz");

    EXPECT_EQ(raised, (std::vector<std::string> { "toggle on", "slider 0.500000", "slider 1.000000", "dropdown 2",
                          "field abc" }));
}

TEST_F(WidgetValueTest, ListenersMayRemoveThemselvesAndAddOthersWhileRaised)
{
    Button& button = CreateUIObject("Button", &root()).AddComponent<Button>();
    std::vector<std::string> calls;
    EventToken once = 0;
    // The listener captures the token by reference, because the token gets its value only when
    // AddListener returns. By the time of the first click it is set.
    once = button.onClick.AddListener([&] {
        calls.push_back("once");
        // Removing the running listener must not make the raise skip the next one, so "always" is
        // still expected in the first round.
        button.onClick.RemoveListener(once);
        button.onClick.AddListener([&] { calls.push_back("added"); });
    });
    button.onClick.AddListener([&] { calls.push_back("always"); });

    button.onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string> { "once", "always" })) << "an added listener waits for the next raise";
    calls.clear();
    button.onClick.Invoke();
    // "once" is gone, and what it added stands behind "always" in registration order. It ran a
    // single time, so there is a single "added".
    EXPECT_EQ(calls, (std::vector<std::string> { "always", "added" }));
    button.onClick.RemoveAllListeners();
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
}

TEST_F(WidgetValueTest, SliderKeepsItsValueWithinRangeAndWholeNumbers)
{
    Slider& slider = CreateUIObject("Slider", &root()).AddComponent<Slider>();
    slider.SetMaxValue(10);
    slider.SetValue(3.6f);
    // The range is now 0 to 10, so 3.6 reads as 0.36.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.36f);
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.value(), 4) << "switching to whole numbers rounds the value";
    slider.SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    slider.SetMaxValue(2);
    EXPECT_FLOAT_EQ(slider.value(), 2) << "a smaller range pulls the value in";
    // Minimum and maximum are now both 2, a range with no length to divide by.
    slider.SetMinValue(2);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0) << "an empty range reads 0";
}

TEST_F(WidgetValueTest, SliderFollowsThePointerAlongItsTrack)
{
    GameObject& track = uitest::AddPanel(root(), "Slider", { 100, 100 }, { 200, 20 });
    track.AddComponent<Image>();
    Slider& slider = track.AddComponent<Slider>();
    GameObject& fill = CreateUIObject("Fill", &track.transform());
    slider.SetFillRect(&uitest::RectOf(fill));
    // Layout runs at the end of a frame, so one frame passes before the click has to find the
    // track.
    Frame();

    // The track spans x 100 to 300, so 150 is 50 / 200 = 0.25 of the way along.
    Click({ 150, 110 });
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_FLOAT_EQ(uitest::RectOf(fill).anchorMax().x, 0.25f) << "the fill reaches the value";

    // The same spot now counts from the right end, 1 - 0.25 = 0.75.
    slider.SetDirection(Slider::Direction::RightToLeft);
    Click({ 150, 110 });
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

// One row of the limit table: the number of options, whether there is a placeholder, the value
// asked for and the value that must be read back. A placeholder moves the lower limit from 0 to
// -1.
struct DropdownCase {
    const char* name;
    int options;
    bool placeholder;
    int set;
    int expected;
};

TEST_F(WidgetValueTest, DropdownValueStaysWithinItsOptions)
{
    const DropdownCase cases[] = {
        { "inside the list", 3, false, 1, 1 },
        { "the last option", 3, false, 2, 2 },
        { "past the end goes to the last", 3, false, 3, 2 },
        { "below 0 goes to the first", 3, false, -1, 0 },
        { "-1 means none with a placeholder", 3, true, -1, -1 },
        { "below -1 with a placeholder", 3, true, -5, -1 },
        { "an empty list keeps 0", 0, false, 4, 0 },
    };
    for (const DropdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = CreateUIObject("Dropdown", &root());
        Dropdown& dropdown = object.AddComponent<Dropdown>();
        Text& caption = CreateUIObject("Caption", &object.transform()).AddComponent<Text>();
        dropdown.SetCaptionText(&caption);
        if (c.placeholder)
            dropdown.SetPlaceholder(&CreateUIObject("Placeholder", &object.transform()).AddComponent<Text>());
        std::vector<std::string> labels;
        for (int i = 0; i < c.options; ++i)
            labels.push_back("option " + std::to_string(i));
        // The options and the placeholder are in place before the value is set, because both
        // decide its limits: 3 becomes 2 with three options, and -1 stays -1 only with a
        // placeholder.
        dropdown.AddOptions(labels);
        dropdown.SetValue(c.set);
        EXPECT_EQ(dropdown.value(), c.expected);
        // The caption follows the value that was kept, not the one asked for. It is empty when
        // nothing is chosen or there is nothing to choose from.
        EXPECT_EQ(caption.text(), c.expected >= 0 && c.options > 0 ? "option " + std::to_string(c.expected) : "");
        Object::DestroyImmediate(object);
    }
}

TEST_F(WidgetValueTest, DropdownOptionsCarryImagesAndAListChangeKeepsTheValueInRange)
{
    auto texture = std::make_shared<Texture2D>(16, 16);
    auto icon = Sprite::Create(texture, Rect(0, 0, 16, 16), Vector2(0.5f, 0.5f));
    GameObject& object = CreateUIObject("Dropdown", &root());
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    Image& captionImage = CreateUIObject("Icon", &object.transform()).AddComponent<Image>();
    dropdown.SetCaptionImage(&captionImage);
    int raised = 0;
    dropdown.onValueChanged.AddListener([&](int) { ++raised; });

    // Only "unit" has an image, so moving between the options switches the caption image on and
    // off.
    dropdown.SetOptions({ Dropdown::OptionData("all"), Dropdown::OptionData("unit", icon), Dropdown::OptionData("b") });
    dropdown.SetValue(1);
    EXPECT_EQ(captionImage.sprite(), icon);
    EXPECT_TRUE(captionImage.enabled());

    dropdown.SetValue(2);
    EXPECT_FALSE(captionImage.enabled()) << "an option without an image hides the caption image";
    // The value 2 doesn't exist in a list of one, so it falls to the last valid index, 0.
    dropdown.SetOptions({ Dropdown::OptionData("only") });
    EXPECT_EQ(dropdown.value(), 0) << "pulled into the shorter list";
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    // The two events come from SetValue(1) and SetValue(2).
    EXPECT_EQ(raised, 2) << "list changes move the value silently";
}

TEST_F(WidgetValueTest, ToggleGroupKeepsOneToggleOn)
{
    ToggleGroup& group = CreateUIObject("Group", &root()).AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> raised;
    for (int i = 0; i < 3; ++i) {
        Toggle& toggle = CreateUIObject("Toggle", &group.transform()).AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value, since the loop variable is gone when the listener runs.
        // The log is captured by reference.
        toggle.onValueChanged.AddListener(
            [&raised, i](bool on) { raised.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(raised, (std::vector<std::string> { "0 on", "0 off", "2 on" })) << "the old one goes off first";
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*> { toggles[2] });

    // The group doesn't allow switching off by default, so the request is refused and the toggle
    // stays on.
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn()) << "the last toggle on cannot be switched off";

    group.SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());

    // Puts a toggle on again so that turning all off has something to do.
    toggles[1]->SetIsOnWithoutNotify(true);
    // Drops what the steps above recorded, so the empty check at the end covers only the two group
    // calls.
    raised.clear();
    group.SetAllowSwitchOff(false);
    // The rule against switching off holds for a single toggle's setter, not for this call. With
    // false passed, the toggles change without raising.
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(group.AnyTogglesOn()) << "turning all off is allowed from code";
    EXPECT_TRUE(raised.empty());
}

} // namespace
