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
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioSource;

constexpr std::int16_t kAmplitude = 16000;

// SDL's disk driver writes what it mixes to a file (16-bit stereo), at the pace a device would
// play it; the test reads back what was written to hear what played. Game time follows the sound
// the driver wrote, not the clock, so a loaded machine that holds back either side cannot make
// a clip's game-time length and its heard length part.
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

    // Frames the driver has written so far.
    std::streamoff WrittenFrames() const
    {
        std::error_code error;
        const std::uintmax_t bytes = fs::file_size(file, error);
        return error ? 0 : static_cast<std::streamoff>(bytes / 4);
    }

    // The largest sample among `count` frames from frame `from`.
    int PeakOf(std::streamoff from, std::streamoff count) const
    {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes(static_cast<std::size_t>(count * 4));
        in.seekg(from * 4);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
            return -1;
        int peak = 0;
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
            const auto sample = static_cast<std::int16_t>(
                static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    // Steps frames by the sound written since the last step, keeping the output in line, until a
    // stretch of 2,048 frames written after the call began peaks within the range. Every stretch
    // is looked at, however late the test gets to it; a step covers one stretch at most, so game
    // time falls behind the sound (never ahead) when the test is held back.
    ::testing::AssertionResult PlaysWithin(int lowest, int highest)
    {
        using Clock = std::chrono::steady_clock;
        constexpr std::streamoff kStretch = 2048;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        std::streamoff looked = WrittenFrames();
        int peak = -1;
        while (Clock::now() < deadline) {
            const std::streamoff written = WrittenFrames();
            const std::streamoff fresh = std::min(written - stepped, kStretch);
            stepped = written;
            if (fresh > 0)
                player.Step(static_cast<float>(fresh) / 44100.0f);
            output->Update();
            for (; looked + kStretch <= written; looked += kStretch) {
                peak = PeakOf(looked, kStretch);
                if (peak >= lowest && peak <= highest)
                    return ::testing::AssertionSuccess();
            }
            if (fresh <= 0)
                std::this_thread::yield();
        }
        return ::testing::AssertionFailure() << "the written samples peak at " << peak << ", not in " << lowest
                                             << ".." << highest;
    }

    fs::path folder = fs::temp_directory_path() / ("sound-output-" + std::to_string(::getpid()));
    std::string file = (folder / "mix.raw").string();
    engine::Player player;
    std::unique_ptr<engine::gl::SoundOutput> output;
    std::streamoff stepped = 0; // frames written when the game last stepped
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
