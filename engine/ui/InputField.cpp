#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsAsciiLetter(char32_t c) { return IsAsciiLower(c) || IsAsciiUpper(c); }
// Letters beyond ASCII are taken as letters and keep their case.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }
char32_t ToUpper(char32_t c) { return IsAsciiLower(c) ? c - U'a' + U'A' : c; }
char32_t ToLower(char32_t c) { return IsAsciiUpper(c) ? c - U'A' + U'a' : c; }
bool Contains(std::u32string_view text, char32_t c) { return text.find(c) != std::u32string_view::npos; }

char32_t ValidateNumber(std::u32string_view text, size_t position, char32_t c, bool decimal)
{
    // Nothing goes in front of a leading minus sign.
    if (position == 0 && !text.empty() && text.front() == U'-')
        return 0;
    if (IsDigit(c))
        return c;
    if (c == U'-' && position == 0)
        return c;
    if (decimal && c == U'.' && !Contains(text, U'.'))
        return c;
    return 0;
}

// Words start with a capital and go on in lower case; one apostrophe; no space or apostrophe
// at the start or next to another one.
char32_t ValidateName(std::u32string_view text, size_t position, char32_t c)
{
    const char32_t before = position > 0 ? text[position - 1] : 0;
    const char32_t after = position < text.size() ? text[position] : 0;
    if (IsLetter(c)) {
        if (position == 0 || before == U' ')
            return ToUpper(c);
        if (before != U'\'')
            return ToLower(c);
        return c;
    }
    if (c == U' ' || c == U'\'') {
        if (position == 0 || (c == U'\'' && Contains(text, U'\'')))
            return 0;
        const bool crowded = before == U' ' || before == U'\'' || after == U' ' || after == U'\'';
        return crowded ? 0 : c;
    }
    return 0;
}

char32_t ValidateEmail(std::u32string_view text, size_t position, char32_t c)
{
    if (IsAsciiLetter(c) || IsDigit(c) || Contains(kEmailSpecials, c))
        return c;
    if (c == U'@')
        return Contains(text, U'@') ? 0 : c;
    if (c == U'.') {
        const char32_t before = position > 0 ? text[position - 1] : 0;
        const char32_t after = position < text.size() ? text[position] : 0;
        return before == U'.' || after == U'.' ? 0 : c;
    }
    return 0;
}

} // namespace

char32_t InputField::Validate(CharacterValidation validation, std::u32string_view text, size_t position, char32_t c)
{
    position = std::min(position, text.size());
    switch (validation) {
    case CharacterValidation::None:
        return c;
    case CharacterValidation::Digit:
        return IsDigit(c) ? c : 0;
    case CharacterValidation::Integer:
        return ValidateNumber(text, position, c, false);
    case CharacterValidation::Decimal:
        return ValidateNumber(text, position, c, true);
    case CharacterValidation::Alphanumeric:
        return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case CharacterValidation::Name:
        return ValidateName(text, position, c);
    case CharacterValidation::EmailAddress:
        return ValidateEmail(text, position, c);
    }
    return 0;
}

void InputField::Set(std::string text, bool notify)
{
    std::u32string accepted;
    for (char32_t c : Utf8::Decode(text)) {
        if (m_lineType == LineType::SingleLine && (c == U'\n' || c == U'\r'))
            continue;
        if (m_characterLimit > 0 && static_cast<int>(accepted.size()) >= m_characterLimit)
            break;
        if (const char32_t valid = Validate(m_validation, accepted, accepted.size(), c))
            accepted.push_back(valid);
    }
    const std::string encoded = Utf8::Encode(accepted);
    if (encoded == m_text) {
        ForceLabelUpdate();
        return;
    }
    m_text = encoded;
    m_edit->caret = std::min(m_edit->caret, static_cast<int>(accepted.size()));
    if (!m_edit->focused)
        m_edit->caret = static_cast<int>(accepted.size());
    ForceLabelUpdate();
    if (notify)
        onValueChanged.Invoke(m_text);
}

void InputField::Commit(const std::u32string& text, int caret)
{
    m_edit->caret = Mathf::Clamp(caret, 0, static_cast<int>(text.size()));
    std::string encoded = Utf8::Encode(text);
    if (encoded == m_text)
        return;
    m_text = std::move(encoded);
    ForceLabelUpdate();
    onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit)
{
    m_characterLimit = std::max(limit, 0);
    Set(m_text, true);
}

void InputField::SetContentType(ContentType type)
{
    m_contentType = type;
    switch (type) {
    case ContentType::Standard:
        m_inputType = InputType::Standard;
        m_validation = CharacterValidation::None;
        break;
    case ContentType::Autocorrected:
        m_inputType = InputType::AutoCorrect;
        m_validation = CharacterValidation::None;
        break;
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
    case ContentType::Alphanumeric:
    case ContentType::Name:
    case ContentType::EmailAddress:
        m_lineType = LineType::SingleLine;
        m_inputType = InputType::Standard;
        m_validation = type == ContentType::IntegerNumber ? CharacterValidation::Integer
            : type == ContentType::DecimalNumber          ? CharacterValidation::Decimal
            : type == ContentType::Alphanumeric           ? CharacterValidation::Alphanumeric
            : type == ContentType::Name                   ? CharacterValidation::Name
                                                          : CharacterValidation::EmailAddress;
        break;
    case ContentType::Password:
        m_lineType = LineType::SingleLine;
        m_inputType = InputType::Password;
        m_validation = CharacterValidation::None;
        break;
    case ContentType::Pin:
        m_lineType = LineType::SingleLine;
        m_inputType = InputType::Password;
        m_validation = CharacterValidation::Digit;
        break;
    case ContentType::Custom:
        break;
    }
    ForceLabelUpdate();
}

void InputField::SetLineType(LineType type)
{
    m_lineType = type;
    if (type != LineType::SingleLine && m_contentType != ContentType::Standard
        && m_contentType != ContentType::Autocorrected)
        m_contentType = ContentType::Custom;
}

void InputField::SetInputType(InputType type)
{
    m_inputType = type;
    m_contentType = ContentType::Custom;
    ForceLabelUpdate();
}

void InputField::SetCharacterValidation(CharacterValidation validation)
{
    m_validation = validation;
    m_contentType = ContentType::Custom;
}

void InputField::SetAsteriskChar(char32_t c)
{
    m_asteriskChar = c;
    ForceLabelUpdate();
}

void InputField::SetTextComponent(Text* text)
{
    m_textComponent = Ref<Text>(text);
    ForceLabelUpdate();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_placeholder = Ref<Graphic>(placeholder);
    ForceLabelUpdate();
}

void InputField::SetCaretPosition(int position)
{
    m_edit->caret = Mathf::Clamp(position, 0, static_cast<int>(Utf8::Length(m_text)));
}

void InputField::ForceLabelUpdate()
{
    if (Text* label = m_textComponent.get()) {
        if (m_inputType == InputType::Password) {
            std::string mask;
            const size_t length = Utf8::Length(m_text);
            for (size_t i = 0; i < length; ++i)
                Utf8::Append(mask, m_asteriskChar);
            label->SetText(std::move(mask));
        } else {
            label->SetText(m_text);
        }
    }
    if (Graphic* placeholder = m_placeholder.get())
        placeholder->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField()
{
    if (m_edit->focused || !IsInteractable())
        return;
    m_edit->focused = true;
    m_edit->wasCanceled = false;
    m_edit->original = m_text;
    m_edit->caret = static_cast<int>(Utf8::Length(m_text));
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() != &gameObject() && !system->alreadySelecting())
        system->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField()
{
    if (!m_edit->focused)
        return;
    m_edit->focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::Insert(char32_t c)
{
    if (m_readOnly)
        return;
    std::u32string text = Utf8::Decode(m_text);
    if (m_characterLimit > 0 && static_cast<int>(text.size()) >= m_characterLimit)
        return;
    const auto caret = static_cast<size_t>(Mathf::Clamp(m_edit->caret, 0, static_cast<int>(text.size())));
    const char32_t valid = Validate(m_validation, text, caret, c);
    if (valid == 0)
        return;
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(caret), valid);
    Commit(text, static_cast<int>(caret) + 1);
}

void InputField::ProcessKey(KeyCode key)
{
    std::u32string text = Utf8::Decode(m_text);
    const int length = static_cast<int>(text.size());
    const int caret = Mathf::Clamp(m_edit->caret, 0, length);
    switch (key) {
    case KeyCode::Backspace:
        if (!m_readOnly && caret > 0) {
            text.erase(static_cast<size_t>(caret - 1), 1);
            Commit(text, caret - 1);
        }
        break;
    case KeyCode::Delete:
        if (!m_readOnly && caret < length) {
            text.erase(static_cast<size_t>(caret), 1);
            Commit(text, caret);
        }
        break;
    case KeyCode::LeftArrow:
        m_edit->caret = std::max(caret - 1, 0);
        break;
    case KeyCode::RightArrow:
        m_edit->caret = std::min(caret + 1, length);
        break;
    case KeyCode::Home:
    case KeyCode::UpArrow:
        m_edit->caret = 0;
        break;
    case KeyCode::End:
    case KeyCode::DownArrow:
        m_edit->caret = length;
        break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        if (m_lineType == LineType::MultiLineNewline) {
            Insert(U'\n');
        } else {
            const std::string submitted = m_text;
            onSubmit.Invoke(submitted);
            DeactivateInputField();
        }
        break;
    case KeyCode::Escape:
        m_edit->wasCanceled = true;
        if (m_restoreOnEscape)
            Set(m_edit->original, true);
        DeactivateInputField();
        break;
    default:
        break;
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData)
{
    if (!m_edit->focused)
        return;
    Ref<InputField> alive(this);
    // Replayed in order, so "type, Backspace, type" in one frame edits as it was typed.
    const std::vector<InputEvent> events = Input::State().events();
    for (const InputEvent& event : events) {
        if (!alive || !m_edit->focused)
            break;
        if (event.kind == InputEvent::Kind::KeyDown) {
            ProcessKey(event.key);
        } else if (event.kind == InputEvent::Kind::Text) {
            for (char32_t c : Utf8::Decode(event.text)) {
                if (!alive || !m_edit->focused)
                    break;
                if (c == U'\n' || c == U'\r')
                    ProcessKey(KeyCode::Return);
                else if (c == U'\b')
                    ProcessKey(KeyCode::Backspace);
                else if (c >= 0x20 && c != 0x7F)
                    Insert(c);
            }
        }
    }
    eventData.Use();
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
        ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&)
{
    if (!m_edit->focused)
        ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    onSelect.Invoke(m_text);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    onDeselect.Invoke(m_text);
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    ForceLabelUpdate();
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace engine
