#pragma once

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/core/Transient.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace engine {

// A text entry. It takes focus when it is selected (a press on it, or ActivateInputField) and
// then reads the keyboard from the event system's update event: typed text is inserted at the
// caret (each character checked by the content type's validation and the character limit),
// Backspace and Delete erase, the arrows, Home and End move the caret, Return submits a
// single-line field (onSubmit, then onEndEdit) and Escape cancels (the text from before the
// edit comes back, then onEndEdit). Losing the selection ends the edit (onEndEdit). The text
// component shows the text, as asterisks for password and pin fields; the placeholder shows
// while the text is empty. onValueChanged is raised only when the text changes, and not by
// SetTextWithoutNotify.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    // The values are stable: callers compare and store them (7 is a password).
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class InputType { Standard, AutoCorrect, Password };
    enum class CharacterValidation { None, Digit, Integer, Decimal, Alphanumeric, Name, EmailAddress };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;
    UIEvent<const std::string&> onSelect;
    UIEvent<const std::string&> onDeselect;

    const std::string& text() const { return m_text; }
    // The text is checked like typed text: line breaks leave a single-line field, characters
    // the validation refuses are dropped, and the character limit cuts the rest.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    int characterLimit() const { return m_characterLimit; }
    // 0: no limit. A shorter limit cuts the current text.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    // Sets the line type, input type and validation that go with the type (Custom keeps them).
    void SetContentType(ContentType type);
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType type);
    InputType inputType() const { return m_inputType; }
    void SetInputType(InputType type);
    CharacterValidation characterValidation() const { return m_validation; }
    void SetCharacterValidation(CharacterValidation validation);
    char32_t asteriskChar() const { return m_asteriskChar; }
    void SetAsteriskChar(char32_t c);
    bool readOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    bool restoreOriginalTextOnEscape() const { return m_restoreOnEscape; }
    void SetRestoreOriginalTextOnEscape(bool value) { m_restoreOnEscape = value; }

    Text* textComponent() const { return m_textComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_placeholder.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return m_edit->focused; }
    bool wasCanceled() const { return m_edit->wasCanceled; }
    // In characters (code points), 0..length.
    int caretPosition() const { return m_edit->caret; }
    void SetCaretPosition(int position);

    void ActivateInputField();
    void DeactivateInputField();
    // Shows the current text (or its mask) in the text component and the placeholder.
    void ForceLabelUpdate();

    // The character to insert when `c` is typed at `position` of `text`, or 0 when refused.
    static char32_t Validate(CharacterValidation validation, std::u32string_view text, size_t position, char32_t c);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct EditState {
        bool focused = false;
        bool wasCanceled = false;
        int caret = 0;
        std::string original;
    };
    void Set(std::string text, bool notify);
    // Stores an edited text, moves the caret, shows it and raises onValueChanged on a change.
    void Commit(const std::u32string& text, int caret);
    void Insert(char32_t c);
    void ProcessKey(KeyCode key);

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    InputType m_inputType = InputType::Standard;
    CharacterValidation m_validation = CharacterValidation::None;
    char32_t m_asteriskChar = U'*';
    bool m_readOnly = false;
    bool m_restoreOnEscape = true;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Transient<EditState> m_edit;
};

} // namespace engine
