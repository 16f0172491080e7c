#pragma once

#include <memory>

namespace engine::gl {

// Plays the enabled audio sources through SDL_mixer. The sources keep the playback state; once a
// frame Update brings the voices in line with it: a voice starts for each new play of a source's
// clip (looping when the source loops) and for each one-shot, follows the source's pause, and
// takes the source's volume times its output gain (listener, mixer group); a voice whose source
// stopped, was disabled or destroyed is stopped. Pitch and 3-D position are not applied.
// Clips are decoded once (WAV, Ogg Vorbis) and freed when their last holder lets them go.
class SoundOutput {
public:
    // Null with a logged line when SDL finds no audio device: the game then runs silent.
    static std::unique_ptr<SoundOutput> Create();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void Update();
    // Voices that own a mixer channel now (a finished voice keeps its channel until its source
    // stops playing).
    int voiceCount() const;

private:
    SoundOutput();
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine::gl
