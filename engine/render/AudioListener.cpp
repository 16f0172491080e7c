/*
 * Keeps one volume and one pause flag at file level, so the settings belong to no listener object
 * and outlast each of them.
 */
#include "engine/render/AudioListener.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

float g_volume = 1.0f;
bool g_paused = false;

} // namespace

AudioListener::AudioListener() = default;

AudioListener::~AudioListener() = default;

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) { g_volume = Mathf::Clamp01(volume); }

bool AudioListener::pause() { return g_paused; }

void AudioListener::SetPause(bool paused) { g_paused = paused; }

} // namespace engine
