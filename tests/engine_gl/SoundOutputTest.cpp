#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/loop/Player.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioSource.h"
#include "engine/render/gl/SoundOutput.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioSource;

constexpr std::int16_t kAmplitude = 16000;

// SDL's disk driver writes what it mixes to a file, as fast as a device would play it; the
// test reads back the newest samples (16-bit stereo) to hear what plays now.
class SoundOutputTest : public ::testing::Test {
protected:
    SoundOutputTest()
    {
        fs::create_directories(folder);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        output = engine::gl::SoundOutput::Create();
    }
    ~SoundOutputTest() override
    {
        player.scenes().UnloadAll();
        output.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void SetUp() override { ASSERT_TRUE(output) << "SDL's disk audio driver did not open"; }

    // The largest sample among the newest 2,048 frames the driver wrote; -1 before the first.
    int NewestPeak() const
    {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        const std::streamoff size = in.tellg() / 4 * 4;
        const std::streamoff tail = std::min<std::streamoff>(size, 2048 * 4);
        if (tail <= 0)
            return -1;
        std::vector<char> bytes(static_cast<std::size_t>(tail));
        in.seekg(size - tail);
        in.read(bytes.data(), tail);
        int peak = 0;
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
            const auto sample = static_cast<std::int16_t>(
                static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    // Steps frames as long as the real time that passed (game time keeps pace with the driver),
    // keeping the output in line, until the newest samples peak within the range.
    ::testing::AssertionResult PlaysWithin(int lowest, int highest)
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        auto last = Clock::now();
        int peak = -1;
        while (Clock::now() < deadline) {
            const auto now = Clock::now();
            player.Step(std::max(std::chrono::duration<float>(now - last).count(), 0.001f));
            last = now;
            output->Update();
            peak = NewestPeak();
            if (peak >= lowest && peak <= highest)
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the newest samples peak at " << peak << ", not in " << lowest
                                             << ".." << highest;
    }

    fs::path folder = fs::temp_directory_path() / ("sound-output-" + std::to_string(::getpid()));
    std::string file = (folder / "mix.raw").string();
    engine::Player player;
    std::unique_ptr<engine::gl::SoundOutput> output;
};

TEST_F(SoundOutputTest, ASourceIsHeardAtItsMixerVolumeUntilItStops)
{
    auto clip = AudioClip::LoadFromMemory("hum", support::WavBytes(2, 44100, support::SquareWave(22050, 2, kAmplitude)));
    ASSERT_NE(clip, nullptr);
    auto mixer = std::make_shared<engine::AudioMixer>("client");
    mixer->ExposeParameter("Volume", 0.0f);
    AudioSource& source = engine::GameObject::Create("hum").AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(true);
    source.SetClip(clip);
    source.SetOutputAudioMixerGroup(mixer->masterGroup());
    source.Play();
    EXPECT_TRUE(PlaysWithin(kAmplitude - 200, kAmplitude + 200)) << "full volume at 0 dB";
    EXPECT_EQ(output->voiceCount(), 1);

    ASSERT_TRUE(mixer->SetFloat("Volume", -40.0f)); // a hundredth
    EXPECT_TRUE(PlaysWithin(1, kAmplitude / 50));

    source.Stop();
    EXPECT_TRUE(PlaysWithin(0, 0)) << "silence once stopped";
    EXPECT_EQ(output->voiceCount(), 0);
}

TEST_F(SoundOutputTest, OneShotsPlayOnceOverTheClipAndAClipWithoutSoundIsSilent)
{
    auto shot = AudioClip::LoadFromMemory("click", support::WavBytes(1, 44100, support::SquareWave(22050, 1, kAmplitude)));
    ASSERT_NE(shot, nullptr);
    AudioSource& source = engine::GameObject::Create("clicks").AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(AudioClip::Create("silent", 441000, 1, 44100));
    source.Play();
    source.PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(PlaysWithin(kAmplitude / 2 - 200, kAmplitude / 2 + 200));
    EXPECT_EQ(output->voiceCount(), 1) << "the clip without sound has no voice";
    EXPECT_TRUE(PlaysWithin(0, 0)) << "the one-shot ended after its half second";
    EXPECT_TRUE(source.isPlaying()) << "the silent clip's ten seconds still run";

    source.PlayOneShot(shot);
    EXPECT_TRUE(PlaysWithin(kAmplitude - 200, kAmplitude + 200));
    source.gameObject().SetActive(false);
    EXPECT_TRUE(PlaysWithin(0, 0));
    EXPECT_EQ(output->voiceCount(), 0);
}

} // namespace
