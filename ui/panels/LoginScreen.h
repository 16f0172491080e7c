#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "ui/ports/IPanelView.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class Toggle;
} // namespace engine

namespace ui {

// The sign-in form: a user name and a password typed into two fields, and a numeric code of up
// to 8 digits entered on a pad of digit buttons that change places every time the form starts.
// Submitting hands the three values to Submitted (the world controller builds the login request).
//
// With "remember login" on, a submit keeps the name (a preference) and the password (the
// protected store); with "remember code" on it keeps the code (the protected store). A start
// restores the name and the password, and an empty code falls back to the stored one. A switch
// starts on when its values are stored, and switching it off deletes them. Main thread only.
class LoginScreen : public engine::Behaviour, public IPanelView {
public:
    static constexpr size_t MaxCodeDigits = 8;

    LoginScreen() = default;

    // (user name, password, code).
    engine::Event<const std::string&, const std::string&, const std::string&> Submitted;

    // The button at index i enters the digit i.
    std::vector<engine::Ref<engine::Button>> DigitButtons;
    engine::Ref<engine::Button> ClearButton;
    engine::Ref<engine::InputField> NameField;
    engine::Ref<engine::InputField> PasswordField;
    engine::Ref<engine::Button> SubmitButton;
    engine::Ref<engine::Button> RevealButton;
    engine::Ref<engine::InputField> CodeDisplay;
    engine::Ref<engine::Toggle> RememberLoginToggle;
    engine::Ref<engine::Toggle> RememberCodeToggle;

    // Wires the buttons, shuffles the pad (Random) and restores the remembered values.
    void Start() override;

    // Showing clears the entered code first; then the form's object is switched.
    void SetVisible(bool visible) override;
    // Ignored once the code has 8 digits.
    void AppendDigit(int digit);
    void ClearCode();
    // Switches the password field between hidden and plain characters.
    void TogglePasswordVisibility();
    // Moves each digit button to a random place among its siblings (Random::Range).
    void ShuffleDigitButtons();
    // The entered code, else the stored code, else the empty text.
    std::string StoredCode() const;
    // Stores what the switches ask for, then raises Submitted. A store that fails is logged and
    // nothing is raised.
    void Submit();

    const std::string& EnteredCode() const { return m_enteredCode; }

private:
    void RestoreRemembered();
    void ForgetLogin();
    void ForgetCode();

    engine::Transient<std::string> m_enteredCode;
};

} // namespace ui
