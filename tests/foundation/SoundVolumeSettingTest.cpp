/*
 * Checks the volume setting from start to stored preference and mixer level. Each test creates the
 * component through Start, which gives it the fixture's mixer and runs one frame, then reads two
 * results: the stored volume through the static Volume, and the decibels on the mixer. The mixer
 * outlives a restart of the player, while the preferences are read back from a directory that
 * belongs to the test alone.
 */
#include "foundation/settings/SoundVolumeSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "engine/render/AudioMixer.h"
#include "foundation/settings/TextConstantsQuality.h"

#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

using foundation::SoundVolumeSetting;

// A running player with the volume component on a mixer that exposes the volume parameter at
// 0 dB; the preferences live in a fresh directory.
class SoundVolumeSettingTest : public ::testing::Test {
protected:
    SoundVolumeSettingTest() { mixer->ExposeParameter(std::string(TextConstants::VolumeMixerParameter), 0.0f); }

    SoundVolumeSetting& Start()
    {
        auto& setting = engine::GameObject::Create("Sound").AddComponent<SoundVolumeSetting>();
        // The mixer is assigned before the step, so the component already has it when its first
        // frame runs.
        setting.Mixer = mixer;
        player->Step(1.0f / 60.0f);
        return setting;
    }
    float MixerDecibels() const
    {
        // The expectation below does not stop the test when the read fails. The result then stays
        // NaN, which no EXPECT_NEAR accepts, so a failed read cannot pass for a level.
        float decibels = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(mixer->GetFloat(TextConstants::VolumeMixerParameter, decibels));
        return decibels;
    }
    // A new player that reads the preferences back from the disk, without a quit that would
    // save them.
    void Restart()
    {
        player.reset();
        engine::PlayerPrefs::Reload();
        // The mixer is the same object after the restart. Without this, the level set before it
        // could satisfy a check meant for the new start.
        mixer->ClearFloat(TextConstants::VolumeMixerParameter);
        player.emplace();
    }

    // Members are destroyed in reverse order, so the directory outlives the player that uses it.
    support::ScopedPersistentData data;
    std::optional<engine::Player> player {std::in_place};
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Main");
};

TEST_F(SoundVolumeSettingTest, WithoutAStoredVolumeTheStartAppliesAndStoresOneHalf)
{
    Start();

    // 20 * log10(0.5) = -6.0206 dB.
    EXPECT_NEAR(MixerDecibels(), -6.0206f, 1e-3f);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(TextConstants::VolumePrefKey));
    EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.5f);
}

TEST_F(SoundVolumeSettingTest, SetVolumeClampsStoresAndAppliesInDecibels)
{
    struct Case {
        float volume;
        float stored;
        float decibels;
    };
    // The decibels are 20 * log10(stored), so the floor of 0.01 gives -40 and 0.25 gives -12.0412.
    // Negative infinity is clamped like any low value; only NaN is refused, in a test of its own.
    const Case cases[] = {
        {0.0f, 0.01f, -40.0f}, // below the floor
        {0.01f, 0.01f, -40.0f}, // the floor itself
        {0.25f, 0.25f, -12.0412f},
        {1.0f, 1.0f, 0.0f}, // the ceiling itself
        {2.0f, 1.0f, 0.0f}, // above the ceiling
        {-std::numeric_limits<float>::infinity(), 0.01f, -40.0f},
    };
    SoundVolumeSetting& setting = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        setting.SetVolume(c.volume);
        EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), c.stored);
        EXPECT_NEAR(MixerDecibels(), c.decibels, 1e-3f);
    }
}

TEST_F(SoundVolumeSettingTest, AVolumeThatIsNotANumberIsLoggedAndChangesNothing)
{
    SoundVolumeSetting& setting = Start();
    // A volume other than the default of one half, so that keeping it differs from falling back to
    // the default.
    setting.SetVolume(0.25f);
    engine::LogCapture log;

    setting.SetVolume(std::numeric_limits<float>::quiet_NaN());

    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::VolumeNotFiniteLog));
    EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.25f);
    EXPECT_NEAR(MixerDecibels(), -12.0412f, 1e-3f);
}

TEST_F(SoundVolumeSettingTest, TheVolumeIsSavedAtOnceAndAppliedAgainAfterARestart)
{
    Start().SetVolume(0.1f);
    Restart();

    Start();

    EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.1f);
    EXPECT_NEAR(MixerDecibels(), -20.0f, 1e-3f);
}

TEST_F(SoundVolumeSettingTest, WithoutAMixerTheVolumeIsStillStoredAndTheFaultLogged)
{
    // Capturing begins before the component exists, so the error counts whether the first frame or
    // SetVolume logs it.
    engine::LogCapture log;
    auto& setting = engine::GameObject::Create("Sound").AddComponent<SoundVolumeSetting>();
    player->Step(1.0f / 60.0f);

    setting.SetVolume(0.3f);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::VolumeMixerMissingLog));
    EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.3f);
}

} // namespace
