/*
 * Runs a whole sign-in form end to end: a script of timed clicks and keys is fed to a player by an
 * input driver, and the form records what it submits. The widgets are built and handed to the form
 * first, then one step runs Start and the layout. Only after that are click positions read and the
 * script written. Stepping the player plays the script, and the recorded submissions and the
 * labels are checked at the end.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/Player.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// The defaulted comparison lets the test compare whole lists of submissions; the member order is
// the order used in the braced lists below.
struct Submission {
    std::string name;
    std::string password;
    bool remember = false;
    bool operator==(const Submission&) const = default;
};

// A sign-in form as game code writes one: it wires its widgets in Start and hands the fields
// over when the button is pressed or Return is hit in the password field.
class LoginForm : public Behaviour {
public:
    // These four pointers must be set before the first step: Start uses the button and the
    // password field, and Submit the other two, without a null check.
    InputField* nameField = nullptr;
    InputField* passwordField = nullptr;
    Toggle* rememberToggle = nullptr;
    Button* submitButton = nullptr;
    std::vector<Submission> submitted;

    void Start() override
    {
        submitButton->onClick.AddListener([this] { Submit(); });
        // The text passed along is ignored: Submit reads all the fields itself, so both ways of
        // submitting record the same things.
        passwordField->onSubmit.AddListener([this](const std::string&) { Submit(); });
    }

private:
    // Takes the field's real text, not the asterisks on its label. The strings are the
    // submission's own, so later typing does not change an earlier entry.
    void Submit() { submitted.push_back({ nameField->text(), passwordField->text(), rememberToggle->isOn() }); }
};

GameObject& Row(Transform& form, const char* name)
{
    GameObject& row = CreateUIObject(name, &form);
    row.AddComponent<Image>();
    // The form's vertical group stacks the rows by this height.
    row.AddComponent<LayoutElement>().SetPreferredHeight(40);
    return row;
}

// Hands the text child back through label, so the test can compare what is shown with what the
// field holds.
InputField& Field(Transform& form, const char* name, Text*& label)
{
    GameObject& row = Row(form, name);
    InputField& field = row.AddComponent<InputField>();
    label = &CreateUIObject("Text", &row.transform()).AddComponent<Text>();
    field.SetTextComponent(label);
    return field;
}

// The midpoint of two opposite corners, used as a click position. It is right only once the layout
// has placed the widget.
Vector2 CenterOf(const Component& widget)
{
    const auto corners = static_cast<const RectTransform&>(widget.transform()).GetWorldCorners();
    return Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

TEST(LoginFormTest, ScriptedInputFillsAndSubmitsTheForm)
{
    // Set before the canvas exists, as the positions below assume 800 x 600. The resolution is
    // global, so the last line of the test sets another one for whatever runs next.
    Screen::SetResolution(800, 600, false);
    Player player;
    ScriptedInput script;
    InputDriver driver(player, script);

    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = CreateCanvasObject("Canvas");
    GameObject& formObject = CreateUIObject("Form", &canvas.transform());
    // Centred on the screen, so the top edge is at 300 + 110 = 410. Four rows, three gaps and the
    // padding take 160 + 30 + 20 = 210 of the 220.
    static_cast<RectTransform&>(formObject.transform()).SetSizeDelta({ 300, 220 });
    auto& layout = formObject.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({ 10, 10, 10, 10 });
    layout.SetSpacing(10);
    layout.SetChildForceExpandHeight(false);

    Text* nameLabel = nullptr;
    Text* passwordLabel = nullptr;
    // The form is added before its widgets exist, which works because Start waits for the first
    // step.
    LoginForm& form = formObject.AddComponent<LoginForm>();
    form.nameField = &Field(formObject.transform(), "Name", nameLabel);
    form.passwordField = &Field(formObject.transform(), "Password", passwordLabel);
    form.passwordField->SetContentType(InputField::ContentType::Password);
    form.rememberToggle = &Row(formObject.transform(), "Remember").AddComponent<Toggle>();
    form.submitButton = &Row(formObject.transform(), "Submit").AddComponent<Button>();

    player.Step(1.0f / 60.0f); // Start runs and the form is laid out
    const Vector2 name = CenterOf(*form.nameField);
    const Vector2 password = CenterOf(*form.passwordField);
    // 380: the top at 410, less the padding of 10 and half a row. The next row is 50 lower, at
    // 330.
    EXPECT_EQ(name, Vector2(400, 300 + 110 - 10 - 20)) << "rows stacked from the form's top";
    EXPECT_EQ(password, Vector2(400, 300 + 110 - 60 - 20));

    // The button gives the first submission at 0.6. Return in the password field gives the second
    // at 0.9, after a new click there. Backspace takes the extra x, which leaves "s3cret".
    script.At(0.1).ClickAt(name)
        .At(0.2).TypeText("alice")
        .At(0.3).ClickAt(password)
        .At(0.4).TypeText("s3cretx").KeyPress(KeyCode::Backspace)
        .At(0.5).ClickAt(CenterOf(*form.rememberToggle))
        .At(0.6).ClickAt(CenterOf(*form.submitButton))
        .At(0.8).ClickAt(password)
        .At(0.9).KeyPress(KeyCode::Return);
    // At most 120 frames, two seconds of play, so a script that never finishes fails the ASSERT
    // below instead of hanging the test.
    for (int frame = 0; frame < 120 && !script.finished(); ++frame)
        player.Step(1.0f / 60.0f);
    player.StepFrames(2, 1.0f / 60.0f);

    ASSERT_TRUE(script.finished());
    // Two equal entries, one from each way of submitting: the first leaves the fields and the
    // toggle as they were.
    const std::vector<Submission> expected { { "alice", "s3cret", true }, { "alice", "s3cret", true } };
    EXPECT_EQ(form.submitted, expected);
    EXPECT_EQ(nameLabel->text(), "alice");
    EXPECT_EQ(passwordLabel->text(), "******");
    EXPECT_FALSE(form.passwordField->isFocused()) << "Return ended the edit";
    Screen::SetResolution(1280, 720, false);
}

} // namespace
