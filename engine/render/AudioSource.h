#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;

// Plays clips. Without an audio device the source keeps the playback state: after Play it is
// playing until the clip's length has passed in game time (Time::deltaTime() times the absolute
// pitch; nothing passes while AudioListener::pause() holds), or for ever when looping.
// One-shots overlap the main clip and count as playing too.
// Volume and spatial blend stay within 0..1 and pitch within -3..3 (clamped). A source with
// playOnAwake plays when it becomes active; disabling it stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    // Copies the settings; the copy is not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    float volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Mathf::Clamp01(volume); }
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = Mathf::Clamp(pitch, -3.0f, 3.0f); }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    // 0 is flat 2D sound, 1 fully positioned in 3D.
    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend) { m_spatialBlend = Mathf::Clamp01(blend); }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_output = std::move(group); }

    // Plays the clip from its start, or resumes it when paused. Nothing without a clip; a
    // warning when the source is not active and enabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip once over whatever plays, at volume * volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const { return m_time; }
    // Clamped to the clip's length.
    void SetTime(float seconds);

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float remaining;
        float volume;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool CanPlay(const char* operation) const;

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_output;
    std::vector<OneShot> m_oneShots;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_spatialBlend = 0.0f;
    float m_time = 0.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_playing = false;
    bool m_paused = false;
};

} // namespace engine
