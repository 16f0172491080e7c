/*
 * Types into a single-line input field through simulated keyboard and mouse events and checks its
 * text, its label and the events it raises. The fixture builds the field with a label for the
 * shown text and a placeholder. Tests that type first click the field to focus it, queue input,
 * and run a frame to have it handled. SetText goes through the same character checks without
 * needing focus.
 */
#include "UiTestSupport.h"

#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::AddPanel;
using uitest::UiScene;

using ContentType = InputField::ContentType;

// One row of the typing table: what is typed under a content type and what the field should keep
// of it.
struct TypingCase {
    const char* name;
    ContentType type;
    const char* typed;
    const char* expected;
};

class InputFieldTest : public UiScene {
protected:
    InputFieldTest()
    {
        GameObject& object = AddPanel(root(), "Field", { 100, 100 }, { 200, 40 });
        object.AddComponent<Image>();
        field = &object.AddComponent<InputField>();
        label = &CreateUIObject("Text", &object.transform()).AddComponent<Text>();
        field->SetTextComponent(label);
        placeholder = &CreateUIObject("Placeholder", &object.transform()).AddComponent<Text>();
        field->SetPlaceholder(placeholder);
    }

    // Types each character in its own Text event, as a keyboard would.
    void TypeEach(std::string_view text)
    {
        // All the characters are queued before the single frame below, so the field has to take
        // several Text events in one frame.
        for (char c : text)
            input.Type(std::string(1, c));
        Frame();
    }
    // Press and release each get a frame, so calling this again with the same key counts as a new
    // press.
    void Key(KeyCode key)
    {
        input.PressKey(key);
        Frame();
        input.ReleaseKey(key);
        Frame();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
};

TEST_F(InputFieldTest, TypedCharactersAreCheckedByTheContentType)
{
    // Rejected characters are dropped one at a time and typing goes on. In "-12-3a4" the second
    // minus is not leading and the a is no digit, which leaves "-1234". The name row also changes
    // case, and drops the leading space, the doubled space and the second apostrophe. Pin refuses
    // even a minus.
    const TypingCase cases[] = {
        { "standard takes anything", ContentType::Standard, "a-1 .@", "a-1 .@" },
        { "integer: digits and a leading minus", ContentType::IntegerNumber, "-12-3a4", "-1234" },
        { "decimal: one point", ContentType::DecimalNumber, "-3.1.4x", "-3.14" },
        { "alphanumeric: ASCII letters and digits", ContentType::Alphanumeric, "ab_C 9!", "abC9" },
        { "name: capital after a space, single spaces", ContentType::Name, " jOHN  o'neil'l", "John O'neill" },
        { "email: one @ and no double dots", ContentType::EmailAddress, "a..b@@c.d e", "a.b@c.de" },
        { "password takes anything", ContentType::Password, "s3cr t!", "s3cr t!" },
        { "pin: digits only", ContentType::Pin, "12a-34", "1234" },
    };
    // One click serves the whole table: the field stays focused while its text and type are
    // changed below.
    Click({ 150, 120 });
    ASSERT_TRUE(field->isFocused());
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the type changes, so no case starts with the text of the one before.
        field->SetText("");
        field->SetContentType(c.type);
        TypeEach(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
}

TEST_F(InputFieldTest, SetTextIsCheckedLikeTypedText)
{
    field->SetContentType(ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    field->SetText("-12x345");
    // The x is dropped before the limit counts: "-12345" cut to 4 is "-123". Counting it would
    // have left "-12".
    EXPECT_EQ(field->text(), "-123");
    field->SetContentType(ContentType::Standard);
    field->SetText("line one\nline two");
    EXPECT_EQ(field->text(), "line") << "single line: the break is dropped, then the limit cuts";
}

TEST_F(InputFieldTest, EditingKeysWorkAtTheCaretInTheOrderTyped)
{
    Click({ 150, 120 });
    // All four inputs share one frame. After "abc" the arrow puts the caret before c, Backspace
    // takes b, and X goes in its place. Handling the keys before the text would end in "abcX".
    input.Type("abc");
    input.PressKey(KeyCode::LeftArrow);
    input.PressKey(KeyCode::Backspace);
    input.Type("X");
    Frame();
    EXPECT_EQ(field->text(), "aXc");
    // Released here so that the later Key(Backspace) is a fresh press.
    input.ReleaseKey(KeyCode::LeftArrow);
    input.ReleaseKey(KeyCode::Backspace);
    Frame();

    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "Xc");
    Key(KeyCode::End);
    input.Type("\xC3\xA9"); // one two-byte character
    Frame();
    EXPECT_EQ(field->text(), "Xc\xC3\xA9");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Xc") << "Backspace takes a whole character";
}

TEST_F(InputFieldTest, CharacterLimitAndReadOnlyStopTyping)
{
    field->SetCharacterLimit(3);
    Click({ 150, 120 });
    TypeEach("abcdef");
    EXPECT_EQ(field->text(), "abc");
    field->SetReadOnly(true);
    // In a field still open to editing, Backspace and then z would turn "abc" into "abz".
    Key(KeyCode::Backspace);
    TypeEach("z");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, PasswordsShowAsAsterisksAndThePlaceholderOnlyWhenEmpty)
{
    EXPECT_TRUE(placeholder->enabled());
    field->SetContentType(ContentType::Password);
    // The literal is split because c is a hexadecimal digit: written in one piece, the escape \xA9
    // would run on into "cret".
    field->SetText("s\xC3\xA9"
                   "cret");
    // Six characters in seven bytes. No frame runs in this test, so the label has to be current
    // right after each call.
    EXPECT_EQ(label->text(), "******") << "one asterisk per character, not per byte";
    EXPECT_FALSE(placeholder->enabled());
    field->SetContentType(ContentType::Standard);
    field->ForceLabelUpdate();
    EXPECT_EQ(label->text(), "s\xC3\xA9"
                             "cret");
}

TEST_F(InputFieldTest, ReturnSubmitsEscapeCancelsAndLeavingEndsTheEdit)
{
    // Both listeners append to one list, so the order between submit and end is checked too.
    std::vector<std::string> events;
    field->onSubmit.AddListener([&](const std::string& text) { events.push_back("submit " + text); });
    field->onEndEdit.AddListener([&](const std::string& text) { events.push_back("end " + text); });

    Click({ 150, 120 });
    TypeEach("one");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events, (std::vector<std::string> { "submit one", "end one" }));

    events.clear();
    Key(KeyCode::Return); // still selected: Return starts a new edit
    ASSERT_TRUE(field->isFocused());
    TypeEach("two");
    // Cancelling raises the end event with the restored text, "one", and no submit.
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "one") << "Escape brings the text from before the edit back";
    EXPECT_TRUE(field->wasCanceled());

    Click({ 150, 120 });
    TypeEach("!");
    Click({ 700, 500 }); // on nothing: the selection goes, the edit ends
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    // The first entry is from Escape, the second from clicking away, where the "!" typed after
    // "one" is kept.
    EXPECT_EQ(events, (std::vector<std::string> { "end one", "end one!" }));
}

} // namespace
