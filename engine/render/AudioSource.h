#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transient.h"
#include "engine/math/Mathf.h"

#include <cstdint>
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
// The sound output (when there is one) follows this state each frame: it starts a voice for each
// new play and one-shot, pauses, stops and sets each voice's volume (its own times outputGain()).
class AudioSource : public Behaviour {
public:
    // A clip played once over the main clip.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float remaining;
        float volume;
        // Tells one-shots of the same source apart for the sound output.
        std::uint32_t id;
    };

    AudioSource();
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
    // Playing the main clip, paused or not.
    bool isPlayingClip() const { return m_playback->playing; }
    bool isPaused() const { return m_playback->paused; }
    // Counts the plays that started the main clip from its beginning.
    std::uint32_t playCount() const { return m_playback->playCount; }
    const std::vector<OneShot>& oneShots() const { return m_playback->oneShots; }
    // What the source's own volume (or a one-shot's) is scaled by on its way out: 0 when muted,
    // else the listener's volume times, with an output group, that group's volume in its mixer.
    float outputGain() const;

    // The sources that are active and enabled, in the order they became so.
    static const std::vector<AudioSource*>& enabledSources();
    // Seconds into the main clip.
    float time() const { return m_playback->time; }
    // Clamped to the clip's length.
    void SetTime(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool CanPlay(const char* operation) const;

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_output;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_spatialBlend = 0.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    // Not copied: the copy is not playing.
    struct Playback {
        std::vector<OneShot> oneShots;
        float time = 0.0f;
        std::uint32_t playCount = 0;
        std::uint32_t nextShotId = 0;
        bool playing = false;
        bool paused = false;
    };
    Transient<Playback> m_playback;
};

} // namespace engine
