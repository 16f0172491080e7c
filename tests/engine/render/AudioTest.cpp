#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioMixerGroup.h"
#include "engine/render/AudioSource.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;

constexpr float kFrame = 0.25f;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest()
    {
        source.SetPlayOnAwake(false);
        source.SetClip(clip);
    }

    engine::Player player;
    std::shared_ptr<AudioClip> clip = AudioClip::Create("thunder", 44100, 2, 44100); // 1 s
    AudioSource& source = GameObject::Create("storm").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayingEndsWhenTheClipLengthHasPassed)
{
    player.Step(kFrame); // Start runs; nothing plays without Play
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    player.StepFrames(3, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    player.Step(kFrame);
    EXPECT_FALSE(source.isPlaying()) << "1 s of game time has passed";
}

TEST_F(AudioSourceTest, LoopingAndPitchChangeHowLongItPlays)
{
    player.Step(kFrame);
    source.SetLoop(true);
    source.Play();
    player.StepFrames(6, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.5f) << "wrapped past the end";

    source.SetLoop(false);
    source.SetPitch(2.0f);
    source.Play();
    player.Step(kFrame);
    EXPECT_TRUE(source.isPlaying());
    player.Step(kFrame);
    EXPECT_FALSE(source.isPlaying()) << "twice the pitch plays the clip in half the time";
}

TEST_F(AudioSourceTest, OneShotCountsAsPlayingAndStopsWithTheSource)
{
    player.Step(kFrame);
    source.PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    source.Pause();
    player.StepFrames(8, kFrame);
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying()) << "a paused one-shot did not advance";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioClip, RefusesASoundWithoutFrequencyOrChannels)
{
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::Create("bad", 100, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("bad", -1, 1, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("bad", 100, 1, 0), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    EXPECT_FLOAT_EQ(AudioClip::Create("empty", 0, 1, 8000)->length(), 0.0f);
}

TEST(AudioMixer, ExposedParametersHoldDecibelsAndUnknownNamesAreRefused)
{
    AudioMixer mixer("main");
    mixer.ExposeParameter("MasterVolume", 0.0f);
    float value = 123.0f;

    engine::LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("Volume", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("Volume", value));
    EXPECT_FLOAT_EQ(value, 123.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'Volume'"));

    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -40.0f));
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, -40.0f);
    EXPECT_TRUE(mixer.ClearFloat("MasterVolume"));
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);

    auto music = mixer.AddGroup("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->path(), "Master/Music");
    EXPECT_EQ(mixer.FindMatchingGroups("Music").size(), 1u);
    EXPECT_TRUE(music->audioMixer() == &mixer);
}

} // namespace
