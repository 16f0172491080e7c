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
    if (!(m_playback->playing && m_playback->paused)) {
        m_playback->time = 0.0f;
        ++m_playback->playCount;
    }
    m_playback->playing = true;
    m_playback->paused = false;
}

void AudioSource::Stop()
{
    m_playback->playing = false;
    m_playback->paused = false;
    m_playback->time = 0.0f;
    m_playback->oneShots.clear();
}

void AudioSource::Pause()
{
    if (m_playback->playing || !m_playback->oneShots.empty())
        m_playback->paused = true;
}

void AudioSource::UnPause() { m_playback->paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip || !CanPlay("PlayOneShot"))
        return;
    const float length = clip->length();
    m_playback->oneShots.push_back({std::move(clip), length, m_volume * Mathf::Max(volumeScale, 0.0f), ++m_playback->nextShotId});
}

bool AudioSource::isPlaying() const { return !m_playback->paused && (m_playback->playing || !m_playback->oneShots.empty()); }

void AudioSource::SetTime(float seconds)
{
    const float length = m_clip ? m_clip->length() : 0.0f;
    m_playback->time = std::isfinite(seconds) ? Mathf::Clamp(seconds, 0.0f, length) : 0.0f;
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
    if (m_playback->paused || AudioListener::pause())
        return;
    const float step = Time::deltaTime() * Mathf::Abs(m_pitch);
    std::erase_if(m_playback->oneShots, [step](OneShot& shot) {
        shot.remaining -= step;
        return shot.remaining <= 0.0f;
    });
    if (!m_playback->playing)
        return;
    const float length = m_clip && m_clip->IsAlive() ? m_clip->length() : 0.0f;
    m_playback->time += step;
    if (m_playback->time < length)
        return;
    if (m_loop && length > 0.0f) {
        m_playback->time = std::fmod(m_playback->time, length);
        return;
    }
    m_playback->playing = false;
    m_playback->time = 0.0f;
}

} // namespace engine
