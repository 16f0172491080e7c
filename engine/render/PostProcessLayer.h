#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// Anti-aliasing of a post-process layer: none, fast approximate (FXAA), subpixel morphological
// (SMAA) or temporal (TAA).
enum class Antialiasing { None, FXAA, SMAA, TAA };

struct FastApproximateAntialiasing {
    bool fastMode = false;
    // Keeps the alpha channel, for cameras whose output is composited.
    bool keepAlpha = false;
};

// Puts a camera under post-processing: the volumes on the layers of volumeLayer apply to it,
// weighted by where volumeTrigger stands.
class PostProcessLayer : public Behaviour {
public:
    PostProcessLayer();
    ~PostProcessLayer() override;

    Antialiasing antialiasingMode() const { return m_antialiasingMode; }
    void SetAntialiasingMode(Antialiasing mode) { m_antialiasingMode = mode; }
    FastApproximateAntialiasing& fastApproximateAntialiasing() { return m_fxaa; }
    const FastApproximateAntialiasing& fastApproximateAntialiasing() const { return m_fxaa; }
    // A layer mask (bit n for layer n).
    int volumeLayer() const { return m_volumeLayer; }
    void SetVolumeLayer(int mask) { m_volumeLayer = mask; }
    const Ref<Transform>& volumeTrigger() const { return m_volumeTrigger; }
    void SetVolumeTrigger(Ref<Transform> trigger) { m_volumeTrigger = std::move(trigger); }

private:
    Antialiasing m_antialiasingMode = Antialiasing::None;
    FastApproximateAntialiasing m_fxaa;
    int m_volumeLayer = 0;
    Ref<Transform> m_volumeTrigger;
};

} // namespace engine
