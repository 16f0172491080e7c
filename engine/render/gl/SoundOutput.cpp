/*
 * Matches SDL_mixer channels to what the audio sources report, once per Update. Update clears the
 * seen flag of each voice, Keep finds or starts the voice for a request and sets the flag, and
 * Release halts what stayed unmarked and takes its channel back. The three steps must run in that
 * order within a frame, as they share the voices, free channels and decoded chunks in State.
 * Create opens the audio device and fills the free channels; the destructor frees the chunks
 * before closing it.
 */
#include "engine/render/gl/SoundOutput.h"

#include "engine/core/Log.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioListener.h"
#include "engine/render/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Mixer channels: voices beyond this many at once are not heard.
constexpr int kVoices = 64;

// One voice: the main clip of a source for one of its plays, or one of its one-shots.
struct VoiceKey {
    int source;
    bool oneShot;
    // The play count for a main clip, the shot id for a one-shot. The oneShot flag keeps the two
    // apart, so play 3 and shot 3 of one source are different voices.
    std::uint32_t play;
    bool operator==(const VoiceKey&) const = default;
};

struct Voice {
    VoiceKey key;
    int channel;
    int clip;
    bool seen;
};

struct Decoded {
    // Weak, so the cache does not keep a clip alive; Release frees the chunk once this has
    // expired.
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk;
};

} // namespace

struct SoundOutput::State {
    std::vector<Voice> voices;
    std::vector<int> freeChannels;
    std::unordered_map<int, Decoded> decoded;
    bool listenerPaused = false;

    ~State()
    {
        // Channels stop first, because the mixer plays straight from the chunk memory freed below.
        Mix_HaltChannel(-1);
        for (auto& [id, entry] : decoded) {
            if (entry.chunk)
                Mix_FreeChunk(entry.chunk);
        }
    }

    // The clip's chunk, decoded on first use; null for a clip without sound or one SDL cannot
    // decode (logged once).
    Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip)
    {
        // The entry goes in before decoding and stays with a null chunk on failure, so later calls
        // return at once without another attempt or log line.
        auto [entry, added] = decoded.try_emplace(clip->GetInstanceID(), Decoded {clip, nullptr});
        if (!added)
            return entry->second.chunk;
        const auto bytes = clip->encodedData();
        if (bytes.empty())
            return nullptr;
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        entry->second.chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!entry->second.chunk)
            Debug::LogError("sound: the clip '" + clip->name() + "' cannot be decoded: " + Mix_GetError());
        return entry->second.chunk;
    }

    // Keeps the voice playing at the gain, or starts it; false when it cannot be heard.
    void Keep(const VoiceKey& key, const std::shared_ptr<AudioClip>& clip, bool loop, float gain, bool paused)
    {
        // A voice whose sound has ended is still found here, so it is not started again while its
        // source keeps asking for the same play.
        auto voice = std::find_if(voices.begin(), voices.end(), [&key](const Voice& v) { return v.key == key; });
        if (voice == voices.end()) {
            Mix_Chunk* chunk = clip && clip->IsAlive() ? ChunkOf(clip) : nullptr;
            // With no free channel nothing is recorded, so the next frame tries again if the
            // source still asks.
            if (!chunk || freeChannels.empty())
                return;
            const int channel = freeChannels.back();
            if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
                Debug::LogError("sound: the clip '" + clip->name() + "' cannot be played: " + Mix_GetError());
                return;
            }
            // Taken only after playback began, so a failed start leaves the channel free.
            freeChannels.pop_back();
            voices.push_back({key, channel, clip->GetInstanceID(), true});
            voice = voices.end() - 1;
        }
        voice->seen = true;
        // SDL_mixer's full volume is 128: a gain of 0.5 gives 64, and 1.7 is clamped to 128.
        Mix_Volume(voice->channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        if (paused)
            Mix_Pause(voice->channel);
        else
            Mix_Resume(voice->channel);
    }

    // Stops the voices no source asked for this frame and frees the chunks of clips that are gone.
    void Release()
    {
        std::erase_if(voices, [this](const Voice& voice) {
            if (voice.seen)
                return false;
            Mix_HaltChannel(voice.channel);
            freeChannels.push_back(voice.channel);
            return true;
        });
        // Runs after the voices are dropped, so a clip whose last voice went just now can be freed
        // in the same pass, while a chunk that a voice still holds stays.
        std::erase_if(decoded, [this](const auto& entry) {
            const int clipId = entry.first;
            const bool used = std::any_of(voices.begin(), voices.end(), [clipId](const Voice& v) { return v.clip == clipId; });
            if (used || !entry.second.clip.expired())
                return false;
            if (entry.second.chunk)
                Mix_FreeChunk(entry.second.chunk);
            return true;
        });
    }
};

SoundOutput::SoundOutput()
    : m_state(std::make_unique<State>())
{
}

SoundOutput::~SoundOutput()
{
    // The chunks must be freed while the mixer is still open.
    m_state.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundOutput> SoundOutput::Create()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("sound: no audio (") + SDL_GetError() + "); the game runs silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        Debug::Log(std::string("sound: no audio device (") + Mix_GetError() + "); the game runs silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    std::unique_ptr<SoundOutput> output(new SoundOutput());
    // Pushed from 63 down to 0, so back() hands out channel 0 first.
    for (int channel = kVoices - 1; channel >= 0; --channel)
        output->m_state->freeChannels.push_back(channel);
    return output;
}

void SoundOutput::Update()
{
    State& state = *m_state;
    for (Voice& voice : state.voices)
        voice.seen = false;
    const bool listenerPaused = AudioListener::pause();
    for (const AudioSource* source : AudioSource::enabledSources()) {
        const float gain = source->outputGain();
        const bool paused = listenerPaused || source->isPaused();
        if (source->isPlayingClip())
            state.Keep({source->GetInstanceID(), false, source->playCount()}, source->clip(), source->loop(),
                source->volume() * gain, paused);
        for (const AudioSource::OneShot& shot : source->oneShots())
            state.Keep({source->GetInstanceID(), true, shot.id}, shot.clip, false, shot.volume * gain, paused);
    }
    state.Release();
}

int SoundOutput::voiceCount() const { return static_cast<int>(m_state->voices.size()); }

} // namespace engine::gl
