#include "ui/panels/LoginScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/model/ProtectedStore.h"
#include "ui/TextConstantsPanels.h"

namespace ui {


void LoginScreen::Start()
{
    for (size_t i = 0; i < DigitButtons.size(); ++i) {
        if (DigitButtons[i])
            DigitButtons[i]->onClick.AddListener([this, digit = static_cast<int>(i)] { AppendDigit(digit); });
    }
    ShuffleDigitButtons();
    if (SubmitButton)
        SubmitButton->onClick.AddListener([this] { Submit(); });
    if (ClearButton)
        ClearButton->onClick.AddListener([this] { ClearCode(); });
    if (RevealButton)
        RevealButton->onClick.AddListener([this] { TogglePasswordVisibility(); });
    RestoreRemembered();
}

void LoginScreen::RestoreRemembered()
{
    const bool nameStored = engine::PlayerPrefs::HasKey(TextConstants::LoginNameKey);
    if (nameStored && NameField)
        NameField->SetText(engine::PlayerPrefs::GetString(TextConstants::LoginNameKey));
    const auto password = ProtectedStore::Get(TextConstants::LoginPasswordKey);
    if (password && PasswordField)
        PasswordField->SetText(*password);
    if (RememberLoginToggle) {
        if (nameStored || password)
            RememberLoginToggle->SetIsOnWithoutNotify(true);
        RememberLoginToggle->onValueChanged.AddListener([this](bool on) {
            if (!on)
                ForgetLogin();
        });
    }
    if (RememberCodeToggle) {
        if (ProtectedStore::Get(TextConstants::LoginCodeKey))
            RememberCodeToggle->SetIsOnWithoutNotify(true);
        RememberCodeToggle->onValueChanged.AddListener([this](bool on) {
            if (!on)
                ForgetCode();
        });
    }
}

void LoginScreen::ForgetLogin()
{
    engine::PlayerPrefs::DeleteKey(TextConstants::LoginNameKey);
    (void)engine::PlayerPrefs::Save();
    (void)ProtectedStore::Delete(TextConstants::LoginPasswordKey);
}

void LoginScreen::ForgetCode() { (void)ProtectedStore::Delete(TextConstants::LoginCodeKey); }

void LoginScreen::SetVisible(bool visible)
{
    if (visible)
        ClearCode();
    gameObject().SetActive(visible);
}

void LoginScreen::AppendDigit(int digit)
{
    if (m_enteredCode->size() >= MaxCodeDigits)
        return;
    *m_enteredCode += std::to_string(digit);
    if (CodeDisplay)
        CodeDisplay->SetText(m_enteredCode);
}

void LoginScreen::ClearCode()
{
    m_enteredCode->clear();
    if (CodeDisplay)
        CodeDisplay->SetText({});
}

void LoginScreen::TogglePasswordVisibility()
{
    if (!PasswordField)
        return;
    using ContentType = engine::InputField::ContentType;
    PasswordField->SetContentType(
        PasswordField->contentType() == ContentType::Password ? ContentType::Standard : ContentType::Password);
    PasswordField->ForceLabelUpdate();
}

void LoginScreen::ShuffleDigitButtons()
{
    const int count = static_cast<int>(DigitButtons.size());
    for (const auto& button : DigitButtons) {
        if (button)
            button->transform().SetSiblingIndex(engine::Random::Range(0, count));
    }
}

std::string LoginScreen::StoredCode() const
{
    if (!m_enteredCode->empty())
        return m_enteredCode;
    return ProtectedStore::Get(TextConstants::LoginCodeKey).value_or(std::string());
}

void LoginScreen::Submit()
{
    const std::string name = NameField ? NameField->text() : std::string();
    const std::string password = PasswordField ? PasswordField->text() : std::string();
    const std::string code = StoredCode();
    if (RememberLoginToggle && RememberLoginToggle->isOn()) {
        engine::PlayerPrefs::SetString(TextConstants::LoginNameKey, name);
        if (!engine::PlayerPrefs::Save()) {
            engine::Debug::LogError(TextConstants::LoginPrefsSaveFailedLog);
            return;
        }
        if (!ProtectedStore::Set(TextConstants::LoginPasswordKey, password)) {
            engine::Debug::LogError(TextConstants::LoginSecretSaveFailedLog);
            return;
        }
    }
    if (RememberCodeToggle && RememberCodeToggle->isOn() && !ProtectedStore::Set(TextConstants::LoginCodeKey, code)) {
        engine::Debug::LogError(TextConstants::LoginSecretSaveFailedLog);
        return;
    }
    Submitted.Raise(name, password, code);
}

} // namespace ui
