#include "engine/render/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioListener.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioMixerGroup.h"

#include <cmath>

namespace engine {
namespace {

std::vector<AudioSource*>& Enabled()
{
    static std::vector<AudioSource*> sources;
    return sources;
}

} // namespace

AudioSource::AudioSource() = default;

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other)
    , m_clip(other.m_clip)
    , m_output(other.m_output)
    , m_volume(other.m_volume)
    , m_pitch(other.m_pitch)
    , m_spatialBlend(other.m_spatialBlend)
    , m_loop(other.m_loop)
    , m_mute(other.m_mute)
    , m_playOnAwake(other.m_playOnAwake)
{
}

AudioSource::~AudioSource() { std::erase(Enabled(), this); }

const std::vector<AudioSource*>& AudioSource::enabledSources() { return Enabled(); }

float AudioSource::outputGain() const
{
    if (m_mute)
        return 0.0f;
    float gain = AudioListener::volume();
    if (m_output) {
        const Ref<AudioMixer>& mixer = m_output->audioMixer();
        gain *= mixer ? mixer->GroupVolume(*m_output) : 0.0f;
    }
    return gain;
}

bool AudioSource::CanPlay(const char* operation) const
{
    if (isActiveAndEnabled())
        return true;
    Debug::LogWarning("AudioSource '" + gameObject().name() + "'." + operation + ": the source is not active and enabled");
    return false;
}

void AudioSource::Play()
{
    if (!m_clip || !CanPlay("Play"))
        return;
    if (!(m_playing && m_paused)) {
        m_time = 0.0f;
        ++m_playCount;
    }
    m_playing = true;
    m_paused = false;
}

void AudioSource::Stop()
{
    m_playing = false;
    m_paused = false;
    m_time = 0.0f;
    m_oneShots.clear();
}

void AudioSource::Pause()
{
    if (m_playing || !m_oneShots.empty())
        m_paused = true;
}

void AudioSource::UnPause() { m_paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip || !CanPlay("PlayOneShot"))
        return;
    const float length = clip->length();
    m_oneShots.push_back({std::move(clip), length, m_volume * Mathf::Max(volumeScale, 0.0f), ++m_nextShotId});
}

bool AudioSource::isPlaying() const { return !m_paused && (m_playing || !m_oneShots.empty()); }

void AudioSource::SetTime(float seconds)
{
    const float length = m_clip ? m_clip->length() : 0.0f;
    m_time = std::isfinite(seconds) ? Mathf::Clamp(seconds, 0.0f, length) : 0.0f;
}

void AudioSource::OnEnable()
{
    Enabled().push_back(this);
    if (m_playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    std::erase(Enabled(), this);
    Stop();
}

void AudioSource::Update()
{
    if (m_paused || AudioListener::pause())
        return;
    const float step = Time::deltaTime() * Mathf::Abs(m_pitch);
    std::erase_if(m_oneShots, [step](OneShot& shot) {
        shot.remaining -= step;
        return shot.remaining <= 0.0f;
    });
    if (!m_playing)
        return;
    const float length = m_clip && m_clip->IsAlive() ? m_clip->length() : 0.0f;
    m_time += step;
    if (m_time < length)
        return;
    if (m_loop && length > 0.0f) {
        m_time = std::fmod(m_time, length);
        return;
    }
    m_playing = false;
    m_time = 0.0f;
}

} // namespace engine
