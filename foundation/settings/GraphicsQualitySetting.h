#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace foundation {

class IDialogPresenter;
class IScreenChanges;

// What the device tier is judged by; 0 is what the system reports when it cannot tell.
struct DeviceFigures {
    // A phone or tablet player rather than a desktop one.
    bool handheld = false;
    int systemMemoryMegabytes = 0;
    int processorCount = 0;
    int graphicsMemoryMegabytes = 0;
    int processorFrequencyMegahertz = 0;

    // The figures of the machine the client runs on.
    static DeviceFigures OfThisMachine();
};

// Turns the four stored graphics switches into engine settings when the component starts, and
// again when the graphics panel calls the Apply functions after a change:
//   TextConstants::OptionPrefKey1 > 0: every ObjectActivationRegistry object on, else off;
//   TextConstants::OptionPrefKey2: 0 shadows off, 1 all shadows, anything else leaves them;
//   TextConstants::OptionPrefKey3 > 0: level-of-detail bias 0.25, else 1;
//   TextConstants::OptionPrefKey4 > 0: the game object of every objectList entry on, else off.
// Absent switches read 0. On a low-end device it also advises the player once per preference
// store, the first time the world screen is shown. Main thread only. The component never calls
// into the screen changes after its start: its listener stays and ignores changes once the
// component is gone, so the order in which a scene and its services go does not matter.
class GraphicsQualitySetting : public engine::Behaviour {
public:
    static constexpr float LowDetailLodBias = 0.25f;
    static constexpr float NormalLodBias = 1.0f;

    // The components whose game objects the fourth switch turns on and off.
    std::vector<engine::Ref<engine::Component>> objectList;

    void Construct(IDialogPresenter& dialogs, IScreenChanges& screens);

    void Start() override { ApplyAll(); }

    // The four switches in order, then (once) listens for screen changes.
    void ApplyAll();
    static void ApplyObjectSwitch();
    static void ApplyShadows();
    static void ApplyLodBias();
    void ApplyObjectList() const;

    // 0 (low), 1 or 2 (high) for this machine.
    static int DeviceTier();
    // Counts the signs of a weak device: two or more give tier 0, one tier 1, none tier 2.
    static int DeviceTierOf(const DeviceFigures& figures);
    // Greater than 0 and less than the limit: an unknown figure (0) never counts as weak.
    static bool IsInRange(int value, int limit) { return value > 0 && value < limit; }

    static bool IsAdviceShown();
    // Stores the flag and saves the preferences at once.
    static void MarkAdviceShown();
    // On the world screen of a tier-0 device whose advice was not shown yet: marks it shown,
    // then shows the advice with one button that closes it.
    void OnScreenChanged(bool worldScreen);

private:
    IDialogPresenter* m_dialogs = nullptr;
    IScreenChanges* m_screens = nullptr;
    engine::Subscriptions m_subscriptions;
};

} // namespace foundation
