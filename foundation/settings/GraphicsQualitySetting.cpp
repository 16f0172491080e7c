/*
 * Applies the stored graphics options to the engine and advises the player once when the machine
 * falls into the lowest device tier. ApplyAll applies the four options and then listens for screen
 * changes; the first change to the world screen on a tier 0 machine opens the advice dialog. A
 * stored mark keeps the advice from coming again in later sessions.
 */
#include "foundation/settings/GraphicsQualitySetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SystemInfo.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/IScreenChanges.h"
#include "foundation/placement/ObjectActivationRegistry.h"
#include "foundation/settings/TextConstantsQuality.h"

#include <memory>
#include <string>

namespace foundation {

namespace {

// A key that was never stored reads as 0, so the switch is off by default.
bool SwitchOn(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0) > 0; }

} // namespace

DeviceFigures DeviceFigures::OfThisMachine()
{
    DeviceFigures figures;
    // Every platform the engine runs on is a desktop one.
    figures.handheld = false;
    figures.systemMemoryMegabytes = engine::SystemInfo::systemMemorySize();
    figures.processorCount = engine::SystemInfo::processorCount();
    figures.graphicsMemoryMegabytes = engine::SystemInfo::graphicsMemorySize();
    figures.processorFrequencyMegahertz = engine::SystemInfo::processorFrequency();
    return figures;
}

// Has to run before ApplyAll for the advice to appear: without a screens object ApplyAll still
// applies the options but subscribes to nothing.
void GraphicsQualitySetting::Construct(IDialogPresenter& dialogs, IScreenChanges& screens)
{
    m_dialogs = &dialogs;
    m_screens = &screens;
}

void GraphicsQualitySetting::ApplyAll()
{
    ApplyObjectSwitch();
    ApplyShadows();
    ApplyLodBias();
    ApplyObjectList();
    // ApplyAll may run again after an option changes; the Empty test keeps it from adding a second
    // handler.
    if (m_screens && m_subscriptions.Empty()) {
        // The handler captures a Ref instead of the bare this pointer, so it does nothing once
        // this component is destroyed.
        engine::Ref<GraphicsQualitySetting> self(this);
        m_subscriptions += m_screens->ScreenChanged().Add([self](bool worldScreen) {
            if (self)
                self->OnScreenChanged(worldScreen);
        });
    }
}

void GraphicsQualitySetting::ApplyObjectSwitch()
{
    ObjectActivationRegistry::SetActive(SwitchOn(TextConstants::OptionPrefKey1));
}

void GraphicsQualitySetting::ApplyShadows()
{
    // A missing key reads as 0, so shadows are off until the option is stored.
    switch (engine::PlayerPrefs::GetInt(TextConstants::OptionPrefKey2, 0)) {
    case 0:
        engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
        break;
    case 1:
        engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
        break;
    default:
        // Any other value keeps what the quality level set.
        break;
    }
}

void GraphicsQualitySetting::ApplyLodBias()
{
    engine::QualitySettings::SetLodBias(SwitchOn(TextConstants::OptionPrefKey3) ? LowDetailLodBias : NormalLodBias);
}

void GraphicsQualitySetting::ApplyObjectList() const
{
    const bool on = SwitchOn(TextConstants::OptionPrefKey4);
    for (const engine::Ref<engine::Component>& component : objectList) {
        if (component)
            component->gameObject().SetActive(on);
    }
}

int GraphicsQualitySetting::DeviceTier() { return DeviceTierOf(DeviceFigures::OfThisMachine()); }

// Counts the figures for which IsInRange holds against their limit. Two or more give tier 0,
// exactly one gives tier 1 and none gives tier 2; a desktop that matches on processor count and
// graphics memory alone has 2 signs and so tier 0.
int GraphicsQualitySetting::DeviceTierOf(const DeviceFigures& figures)
{
    int signs = 0;
    if (figures.handheld) {
        signs += IsInRange(figures.systemMemoryMegabytes, 2048) ? 1 : 0;
        signs += IsInRange(figures.processorCount, 2) ? 1 : 0;
    } else {
        signs += IsInRange(figures.graphicsMemoryMegabytes, 1024) ? 1 : 0;
        signs += IsInRange(figures.processorFrequencyMegahertz, 1800) ? 1 : 0;
        signs += IsInRange(figures.processorCount, 2) ? 1 : 0;
        signs += IsInRange(figures.systemMemoryMegabytes, 4096) ? 1 : 0;
    }
    if (signs >= 2)
        return 0;
    return signs == 1 ? 1 : 2;
}

bool GraphicsQualitySetting::IsAdviceShown()
{
    return engine::PlayerPrefs::GetInt(TextConstants::AdvicePrefKey, 0) == 1;
}

void GraphicsQualitySetting::MarkAdviceShown()
{
    engine::PlayerPrefs::SetInt(TextConstants::AdvicePrefKey, 1);
    engine::PlayerPrefs::Save();
}

void GraphicsQualitySetting::OnScreenChanged(bool worldScreen)
{
    // The tier comes last, so the machine's figures are read only when the advice is still due.
    if (!worldScreen || IsAdviceShown() || DeviceTier() != 0)
        return;
    // Returns before the mark is set, so the advice stays due for a later screen change.
    if (!m_dialogs) {
        engine::Debug::LogError(std::string(TextConstants::AdviceDialogsMissingLog));
        return;
    }
    // Marked before the dialog opens, so that the advice never comes twice.
    MarkAdviceShown();
    // The button learns its window once the window exists.
    auto window = std::make_shared<engine::Ref<engine::Component>>();
    std::vector<DialogChoice> choices;
    // The lambda shares the Ref with this function and therefore sees the window assigned after
    // Show returns; a Ref captured by value would stay empty.
    choices.push_back({std::string(TextConstants::AdviceButtonLabel), [window] { DialogCloser(*window).Close(); }});
    *window = m_dialogs->Show(TextConstants::AdviceText, std::move(choices));
}

} // namespace foundation
