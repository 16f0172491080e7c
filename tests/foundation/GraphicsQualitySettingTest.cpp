/*
 * Checks how four stored switches turn objects on or off and set the shadows and the detail bias,
 * how a device is graded from 0 to 2, and when a weak one gets advice. The fixture's Start builds
 * a small scene, hands the setting its fakes and runs one frame; the tests then read object flags,
 * QualitySettings and the recorded dialogs. Preferences, quality values and system figures are
 * global, so whatever the start should see has to be set before Start, and the fixture puts the
 * quality values and figures back.
 */
#include "foundation/settings/GraphicsQualitySetting.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SystemInfo.h"
#include "foundation/placement/ActivationTarget.h"
#include "foundation/IScreenChanges.h"
#include "foundation/settings/TextConstantsQuality.h"

#include "tests/foundation/ContentTestHarness.h"
#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using engine::PlayerPrefs;
using engine::QualitySettings;
using engine::ShadowQuality;
using foundation::DeviceFigures;
using foundation::GraphicsQualitySetting;

// Hands the setting the same event object that a test raises through `changed`, so a screen change
// happens exactly when the test says so.
class FakeScreenChanges : public foundation::IScreenChanges {
public:
    engine::Event<bool>& ScreenChanged() override { return changed; }
    engine::Event<bool> changed;
};

// A desktop that shows all four signs of a weak device, and one that shows none.
void UseWeakDesktop()
{
    // Each figure lies under its desktop limit (2048 < 4096, 1 < 2, 512 < 1024, 1200 < 1800): four
    // signs, where two are enough for tier 0.
    engine::SystemInfo::SetSystemMemorySize(2048);
    engine::SystemInfo::SetProcessorCount(1);
    engine::SystemInfo::SetGraphicsMemorySize(512);
    engine::SystemInfo::SetProcessorFrequency(1200);
}
void UseStrongDesktop()
{
    engine::SystemInfo::SetSystemMemorySize(16384);
    engine::SystemInfo::SetProcessorCount(8);
    engine::SystemInfo::SetGraphicsMemorySize(4096);
    engine::SystemInfo::SetProcessorFrequency(3600);
}

// A running player with two registry objects, two list objects and the setting component; the
// quality values and the system figures are put back afterwards.
class GraphicsQualitySettingTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the saved values are still there to put
    // back. Without it a later test in the same process would begin with this test's shadows, bias
    // and figures.
    ~GraphicsQualitySettingTest() override
    {
        QualitySettings::SetShadows(m_shadows);
        QualitySettings::SetLodBias(m_lodBias);
        engine::SystemInfo::ResetOverrides();
    }

    // Calling it again adds another scene to the same player and appends to both vectors, so a
    // test that loops has to clear them first.
    GraphicsQualitySetting& Start()
    {
        // These two are not passed to the setting; it has to reach them through their
        // ActivationTarget component.
        for (const char* name : {"Trees", "Rocks"}) {
            engine::GameObject& object = engine::GameObject::Create(name);
            object.AddComponent<foundation::ActivationTarget>();
            registryObjects.push_back(&object);
        }
        auto& setting = engine::GameObject::Create("Quality").AddComponent<GraphicsQualitySetting>();
        for (const char* name : {"Grass", "Birds"}) {
            engine::GameObject& object = engine::GameObject::Create(name);
            listObjects.push_back(&object);
            setting.objectList.emplace_back(&object.transform());
        }
        // The list is filled and the fakes are handed over before the first step, so the component
        // does not start half set up.
        setting.Construct(dialogs, screens);
        player.Step(1.0f / 60.0f);
        return setting;
    }
    // An empty vector passes for either value, so the answer means something only once Start has
    // filled it.
    static bool AllActive(const std::vector<engine::GameObject*>& objects, bool active)
    {
        for (const auto* object : objects) {
            if (object->activeSelf() != active)
                return false;
        }
        return true;
    }

    // Members are destroyed in reverse order: the player goes before the dialogs and screens that
    // its setting was given, and the persistent data goes last of these.
    support::ScopedPersistentData data;
    contenttest::RecordingDialogs dialogs;
    FakeScreenChanges screens;
    engine::Player player;
    std::vector<engine::GameObject*> registryObjects;
    std::vector<engine::GameObject*> listObjects;

private:
    // Read while the fixture is built, before a test body can change them.
    ShadowQuality m_shadows = QualitySettings::shadows();
    float m_lodBias = QualitySettings::lodBias();
};

TEST_F(GraphicsQualitySettingTest, TheStartAppliesTheStoredSwitches)
{
    struct Case {
        std::string_view why;
        std::optional<int> objects, shadows, lowDetail, listObjects;
        bool objectsOn;
        ShadowQuality shadowsAfter;
        float lodBias;
        bool listOn;
    };
    // Every case starts from hard shadows, so that an unchanged value shows.
    const Case cases[] = {
        {"nothing stored reads 0 everywhere", {}, {}, {}, {}, false, ShadowQuality::Disable, 1.0f, false},
        {"all on", 1, 1, 1, 1, true, ShadowQuality::All, 0.25f, true},
        {"above 0 counts as on", 7, 0, 3, 2, true, ShadowQuality::Disable, 0.25f, true},
        {"negative counts as off", -1, 1, -1, -1, false, ShadowQuality::All, 1.0f, false},
        {"an unknown shadow value keeps the quality level's", 0, 5, 0, 0, false, ShadowQuality::HardOnly, 1.0f, false},
        {"2 is also unknown", 0, 2, 0, 0, false, ShadowQuality::HardOnly, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerPrefs::DeleteAll();
        // An empty optional leaves its key unset, which is not the same input as a stored 0,
        // although both must read as off.
        const auto store = [](std::string_view key, std::optional<int> value) {
            if (value)
                PlayerPrefs::SetInt(key, *value);
        };
        store(TextConstants::OptionPrefKey1, c.objects);
        store(TextConstants::OptionPrefKey2, c.shadows);
        store(TextConstants::OptionPrefKey3, c.lowDetail);
        store(TextConstants::OptionPrefKey4, c.listObjects);
        QualitySettings::SetShadows(ShadowQuality::HardOnly);
        // 2.0 is neither of the expected results, 1.0 and 0.25, so the check fails if the start
        // leaves the bias alone.
        QualitySettings::SetLodBias(2.0f);
        // Drops the pointers only, without destroying the earlier objects; the checks below then
        // look at this case's pair alone.
        registryObjects.clear();
        listObjects.clear();

        Start();

        EXPECT_TRUE(AllActive(registryObjects, c.objectsOn));
        EXPECT_EQ(QualitySettings::shadows(), c.shadowsAfter);
        EXPECT_FLOAT_EQ(QualitySettings::lodBias(), c.lodBias);
        EXPECT_TRUE(AllActive(listObjects, c.listOn));
    }
}

TEST_F(GraphicsQualitySettingTest, EachApplyReadsItsOwnSwitchAgain)
{
    GraphicsQualitySetting& setting = Start();
    ASSERT_TRUE(AllActive(listObjects, false));

    // Both switches are turned on, yet only the list is applied: the registry objects must stay
    // off until their own call, which shows that neither apply does the other's work.
    PlayerPrefs::SetInt(TextConstants::OptionPrefKey4, 1);
    PlayerPrefs::SetInt(TextConstants::OptionPrefKey1, 1);
    setting.ApplyObjectList();

    EXPECT_TRUE(AllActive(listObjects, true));
    EXPECT_TRUE(AllActive(registryObjects, false));
    GraphicsQualitySetting::ApplyObjectSwitch();
    EXPECT_TRUE(AllActive(registryObjects, true));
}

// Two or more signs give tier 0, one gives 1, none gives 2. A figure counts only when it is above
// 0 and below its limit: 4095 MB counts, 4096 and 0 do not. Phones use 2048 MB and two cores as
// limits, so 1536 MB with eight cores is one sign, tier 1.
TEST_F(GraphicsQualitySettingTest, TheDeviceTierCountsTheSignsOfAWeakDevice)
{
    struct Case {
        std::string_view machine;
        DeviceFigures figures;
        int tier;
    };
    const Case cases[] = {
        {"desktop with 4 GB reported as 4096 MB and one core: only the core counts", {false, 4096, 1, 2048, 3000}, 1},
        {"desktop one below every limit", {false, 4095, 1, 1023, 1799}, 0},
        {"desktop at every limit", {false, 4096, 2, 1024, 1800}, 2},
        {"desktop with low graphics memory and a slow processor", {false, 8192, 4, 512, 1600}, 0},
        {"desktop that reports nothing: unknown figures never count", {false, 0, 0, 0, 0}, 2},
        {"desktop with negative figures", {false, -1, -1, -1, -1}, 2},
        {"phone with 1.5 GB and one core", {true, 1536, 1, 0, 0}, 0},
        {"phone with 1.5 GB and eight cores", {true, 1536, 8, 0, 0}, 1},
        {"phone at both limits", {true, 2048, 2, 0, 0}, 2},
        {"phone: graphics memory and frequency are not looked at", {true, 3072, 4, 128, 500}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        EXPECT_EQ(GraphicsQualitySetting::DeviceTierOf(c.figures), c.tier);
    }
}

TEST_F(GraphicsQualitySettingTest, TheDeviceTierReadsTheSystemFigures)
{
    UseWeakDesktop();
    EXPECT_EQ(GraphicsQualitySetting::DeviceTier(), 0);
    // Lifts three of the four figures over their limits; the 1200 MHz left from the weak desktop
    // is the single sign that makes tier 1.
    engine::SystemInfo::SetProcessorCount(8);
    engine::SystemInfo::SetSystemMemorySize(8192);
    engine::SystemInfo::SetGraphicsMemorySize(4096);
    EXPECT_EQ(GraphicsQualitySetting::DeviceTier(), 1);
    UseStrongDesktop();
    EXPECT_EQ(GraphicsQualitySetting::DeviceTier(), 2);
}

TEST_F(GraphicsQualitySettingTest, AWeakDeviceIsAdvisedOnceOnTheFirstWorldScreen)
{
    UseWeakDesktop();
    Start();

    // False stands for a screen outside the world and must not use up the one advice.
    screens.changed.Raise(false);
    EXPECT_TRUE(dialogs.shown.empty());

    screens.changed.Raise(true);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last().message, TextConstants::AdviceText);
    EXPECT_EQ(dialogs.last().labels(), std::vector<std::string> {std::string(TextConstants::AdviceButtonLabel)});
    // Saved before the dialog opened: a restart right now would not advise again.
    PlayerPrefs::Reload();
    EXPECT_TRUE(GraphicsQualitySetting::IsAdviceShown());

    dialogs.Click(TextConstants::AdviceButtonLabel);
    player.Step(1.0f / 60.0f);
    EXPECT_FALSE(dialogs.last().window);

    // The device is still weak here, so only the earlier advice can keep a second dialog away.
    screens.changed.Raise(true);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(GraphicsQualitySettingTest, NoAdviceForAStrongerDeviceOrAfterTheSettingIsGone)
{
    // One core is the only sign, so this is tier 1: the advice is for tier 0 alone.
    engine::SystemInfo::SetSystemMemorySize(4096);
    engine::SystemInfo::SetProcessorCount(1);
    engine::SystemInfo::SetGraphicsMemorySize(2048);
    engine::SystemInfo::SetProcessorFrequency(3000);
    GraphicsQualitySetting& setting = Start();

    screens.changed.Raise(true);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(GraphicsQualitySetting::IsAdviceShown());

    // With the device now weak and the advice not yet marked as shown, the missing setting is the
    // only reason left for silence.
    UseWeakDesktop();
    // Destroyed at once, while the event lives on in the fixture; a handler left subscribed would
    // run on a dead component at the next raise.
    engine::Object::DestroyImmediate(setting.gameObject());
    screens.changed.Raise(true);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
