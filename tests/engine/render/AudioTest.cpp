/*
 * Checks how long audio sources play, how clips are made from numbers, file bytes and bundles, and
 * how mixer groups scale the volume. Playback is measured in stepped game time and not by
 * listening to sound. Helpers build tiny Ogg streams by hand, and the refusal cases damage valid
 * WAV or Ogg bytes in one place, so that each rejection has one cause. Refusals are counted
 * through a log capture created before the call.
 */
#include "engine/content/AssetBundle.h"
#include "engine/content/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioMixerGroup.h"
#include "engine/render/AudioListener.h"
#include "engine/render/AudioSource.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;

// Four frames make the one second of the fixture's clip.
constexpr float kFrame = 0.25f;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest()
    {
        // Off, so that a source stays silent until a test starts it.
        source.SetPlayOnAwake(false);
        source.SetClip(clip);
    }

    engine::Player player;
    // The numbers are frames, channels and frequency. Length is frames over frequency, 44100 /
    // 44100, and the two channels do not halve it.
    std::shared_ptr<AudioClip> clip = AudioClip::Create("thunder", 44100, 2, 44100); // 1 s
    // Needs the player declared above, since the object is created while the fixture's members are
    // built.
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
    // The fourth frame reaches exactly 1.0 s, and reaching the end already counts as finished.
    player.Step(kFrame);
    EXPECT_FALSE(source.isPlaying()) << "1 s of game time has passed";
}

TEST_F(AudioSourceTest, LoopingAndPitchChangeHowLongItPlays)
{
    player.Step(kFrame);
    source.SetLoop(true);
    source.Play();
    // Six frames are 1.5 s, which wraps once to 0.5.
    player.StepFrames(6, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.5f) << "wrapped past the end";

    source.SetLoop(false);
    source.SetPitch(2.0f);
    // Play starts again from the beginning. At pitch 2 each frame advances 0.5 s, so the first
    // leaves the clip halfway and the second ends it; going on from the old 0.5 would end it one
    // frame early.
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
    // Two seconds, twice the sound's length: had it run on while paused, it would be over before
    // UnPause.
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
    // Zero frames are allowed, unlike zero channels or zero frequency, and give a length of 0.
    EXPECT_FLOAT_EQ(AudioClip::Create("empty", 0, 1, 8000)->length(), 0.0f);
}

TEST(AudioMixer, ExposedParametersHoldDecibelsAndUnknownNamesAreRefused)
{
    AudioMixer mixer("main");
    mixer.ExposeParameter("MasterVolume", 0.0f);
    // A value no parameter holds, to show that a failed GetFloat leaves its output argument alone.
    float value = 123.0f;

    engine::LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("Volume", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("Volume", value));
    EXPECT_FLOAT_EQ(value, 123.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'Volume'"));

    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -40.0f));
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, -40.0f);
    // Clearing drops the value set by SetFloat and goes back to the 0 dB given when the parameter
    // was exposed.
    EXPECT_TRUE(mixer.ClearFloat("MasterVolume"));
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);

    auto music = mixer.AddGroup("Music");
    ASSERT_NE(music, nullptr);
    // Paths start at the root group "Master", which exists without being added.
    EXPECT_EQ(music->path(), "Master/Music");
    EXPECT_EQ(mixer.FindMatchingGroups("Music").size(), 1u);
    EXPECT_TRUE(music->audioMixer() == &mixer);
}

// An Ogg page (capture pattern, version, flags, granule position, serial, sequence, CRC left 0,
// one segment) around the body.
std::vector<std::uint8_t> OggPage(std::int64_t granule, const std::vector<std::uint8_t>& body)
{
    std::vector<std::uint8_t> page = {'O', 'g', 'g', 'S', 0, 0};
    // Lowest byte first, as Ogg stores it. The cast to unsigned makes a granule of -1 come out as
    // eight 0xFF bytes.
    for (int i = 0; i < 8; ++i)
        page.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(granule) >> (8 * i)));
    page.insert(page.end(), 12, 0); // serial, sequence, CRC
    page.push_back(1); // one segment
    // The one segment length, which limits the body to 254 bytes: 255 would say that the packet
    // continues in another segment, and larger sizes would not fit in the byte.
    page.push_back(static_cast<std::uint8_t>(body.size()));
    page.insert(page.end(), body.begin(), body.end());
    return page;
}

// A Vorbis identification packet: type 1, "vorbis", version 0, channels, rate, bit rates, block
// sizes and the framing bit.
std::vector<std::uint8_t> VorbisIdentification(std::uint8_t channels, std::uint32_t rate)
{
    std::vector<std::uint8_t> packet = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
    // Also lowest byte first: 48000 is 0xBB80 and gives 80 BB 00 00.
    for (int i = 0; i < 4; ++i)
        packet.push_back(static_cast<std::uint8_t>(rate >> (8 * i)));
    packet.insert(packet.end(), 12, 0); // bit rates
    packet.push_back(0xB8); // block sizes
    packet.push_back(1); // framing
    return packet;
}

// Order matters to the callers: the identification page has to come first, and the last page gives
// the length.
std::vector<std::uint8_t> Join(std::vector<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

TEST(AudioClip, LengthChannelsAndFrequencyComeFromTheFileHeaders)
{
    const auto wav = support::WavBytes(2, 22050, support::SquareWave(11025, 2, 1000));
    auto cut = wav;
    // The header is left as it was and still declares the full size, so the frames must be counted
    // from the bytes present: 11025 - 100 = 10925.
    cut.resize(cut.size() - 400); // 100 frames of the data chunk lost
    // In Ogg a granule position of -1 means that no packet ends on the page. The last page's 96000
    // is the length, 2 s at 48000.
    const auto ogg = Join({OggPage(0, VorbisIdentification(1, 48000)), OggPage(-1, {3, 'v'}), OggPage(96000, {0})});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        engine::AudioEncoding encoding;
        int samples;
        int channels;
        int frequency;
    } cases[] = {
        {"wav", wav, engine::AudioEncoding::Wav, 11025, 2, 22050},
        {"a wav cut short counts the frames it holds", cut, engine::AudioEncoding::Wav, 10925, 2, 22050},
        {"ogg: the last page's granule position is the length", ogg, engine::AudioEncoding::OggVorbis, 96000, 1, 48000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::LoadFromMemory(c.name, c.bytes);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->encoding(), c.encoding);
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        // The clip keeps the encoded bytes at their full size, not just what the headers said.
        EXPECT_EQ(clip->encodedData().size(), c.bytes.size());
    }
}

TEST(AudioClip, BytesThatAreNoSoundAreRefused)
{
    const auto wav = support::WavBytes(1, 8000, {1, 2, 3});
    auto noChannels = wav;
    // The low byte of the channel count, 1 in this mono sound.
    noChannels[22] = 0;
    auto adpcm = wav;
    // The format tag, where 1 is PCM and 2 is ADPCM.
    adpcm[20] = 2;
    auto dataFirst = wav;
    dataFirst[12] = 'd'; // the format chunk renamed: data comes with no format before it
    // Valid as a whole, so the missing last byte is the one thing wrong in the case that cuts it.
    const auto ogg = Join({OggPage(0, VorbisIdentification(2, 44100)), OggPage(100, {0})});
    struct Case {
        const char* why;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"neither RIFF nor Ogg", {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a RIFF header alone", {wav.begin(), wav.begin() + 12}},
        {"no channels", noChannels},
        {"ADPCM is not PCM", adpcm},
        {"data before a format", dataFirst},
        {"an Ogg page cut short", {ogg.begin(), ogg.end() - 1}},
        {"Ogg whose first packet is not Vorbis", OggPage(0, {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case, so that every refusal must log exactly one error of its
        // own.
        engine::LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromMemory("bad", c.bytes), nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    }
}

TEST(AudioClip, ABundleGivesItsSoundsAsClips)
{
    engine::BundleWriter writer;
    const auto wav = support::WavBytes(1, 8000, support::SquareWave(4000, 1, 500));
    ASSERT_TRUE(writer.Add(engine::BundleEntryKind::Bytes, "thunder", wav));
    // The writer takes any bytes. Whether an entry is a sound is found out when it is loaded as a
    // clip.
    ASSERT_TRUE(writer.Add(engine::BundleEntryKind::Bytes, "notes", std::string_view("not a sound")));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.Finish());
    ASSERT_NE(bundle, nullptr);

    // The entry was added as "thunder", so lookup ignores case. Its 4000 frames at 8000 give 0.5
    // s.
    auto clip = bundle->LoadAsset<AudioClip>("Thunder");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("thunder"), clip) << "loaded once";
    engine::LogCapture log;
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("notes"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    bundle->Unload(true);
}

TEST(AudioMixer, AGroupIsHeardAtTheVolumesOfItselfAndTheGroupsAboveIt)
{
    auto mixer = std::make_shared<AudioMixer>("main");
    auto music = mixer->AddGroup("Music");
    // Battle sits under Music and Music under the master group, while Effects sits directly under
    // the master.
    auto battle = mixer->AddGroup("Battle", music.get());
    auto effects = mixer->AddGroup("Effects");
    // With no group given, the parameter drives the master group and so reaches every group below
    // it.
    mixer->ExposeParameter("Volume", 0.0f);
    mixer->ExposeParameter("MusicVolume", 0.0f, music.get());
    ASSERT_TRUE(mixer->SetFloat("Volume", -20.0f));
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -6.0f));

    EXPECT_NEAR(mixer->GroupVolume(*mixer->masterGroup()), 0.1f, 1e-4f);
    EXPECT_NEAR(mixer->GroupVolume(*effects), 0.1f, 1e-4f);
    // Decibels become a factor of 10^(dB / 20): -20 gives 0.1 and -6 gives 0.5012. Battle has no
    // volume of its own, so it is heard at their product, about 0.05.
    EXPECT_NEAR(mixer->GroupVolume(*battle), 0.1f * 0.5012f, 1e-4f);
    AudioMixer other("other");
    EXPECT_EQ(other.GroupVolume(*music), 0.0f) << "not a group of that mixer";

    engine::Player player;
    auto& source = GameObject::Create("band").AddComponent<AudioSource>();
    source.SetOutputAudioMixerGroup(battle);
    EXPECT_NEAR(source.outputGain(), 0.1f * 0.5012f, 1e-4f);
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(source.outputGain(), 0.5f * 0.1f * 0.5012f, 1e-4f);
    // The listener's volume is static and would outlast this test, so it is set back to 1.
    engine::AudioListener::SetVolume(1.0f);
    source.SetMute(true);
    EXPECT_EQ(source.outputGain(), 0.0f);
}

} // namespace
