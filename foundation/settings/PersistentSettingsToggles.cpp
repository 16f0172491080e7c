#include "foundation/settings/PersistentSettingsToggles.h"

#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "foundation/settings/PersistentSettings.h"

#include "engine/core/Scene.h"

namespace foundation {

namespace {

constexpr int kGameSceneBuildIndex = 1;

} // namespace

void PersistentSettingsToggles::Start()
{
    const int flag = PersistentSettings::Instance().flag;
    if (firstToggle)
        firstToggle->SetIsOn(flag == 0);
    if (secondToggle)
        secondToggle->SetIsOn(flag != 0);

    engine::Ref<PersistentSettingsToggles> self(this);
    if (startButton)
        startButton->onClick.AddListener([self] {
            if (self)
                self->OnStart();
        });
    if (quitButton)
        quitButton->onClick.AddListener([] { engine::Application::Quit(); });
    if (firstToggle)
        firstToggle->onValueChanged.AddListener([self](bool on) {
            if (self)
                self->OnFirstToggle(on);
        });
    if (secondToggle)
        secondToggle->onValueChanged.AddListener([self](bool on) {
            if (self)
                self->OnSecondToggle(on);
        });
}

void PersistentSettingsToggles::KeepOneOn(bool on, engine::Toggle& other)
{
    if (on && other.isOn())
        other.SetIsOn(false);
    else if (!on && !other.isOn())
        other.SetIsOn(true);
}

void PersistentSettingsToggles::OnFirstToggle(bool on)
{
    if (secondToggle)
        KeepOneOn(on, *secondToggle);
    WriteBack();
}

void PersistentSettingsToggles::OnSecondToggle(bool on)
{
    if (firstToggle)
        KeepOneOn(on, *firstToggle);
    WriteBack();
}

void PersistentSettingsToggles::WriteBack()
{
    PersistentSettings::Instance().flag = secondToggle && secondToggle->isOn() ? 1 : 0;
    PersistentSettings::Save();
}

void PersistentSettingsToggles::OnStart()
{
    if (objectToSwitchOff)
        objectToSwitchOff->SetActive(false);
    if (objectToSwitchOn)
        objectToSwitchOn->SetActive(true);
    if (engine::Player* player = engine::Player::TryCurrent())
        player->scenes().LoadScene(kGameSceneBuildIndex);
}

} // namespace foundation
