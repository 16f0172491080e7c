#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/model/DateTime.h"
#include "ui/ports/IWeatherController.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace world {

class DayNightCycle;
class UnitCommandController;
class WorldClock;

// The world's weather: a kind (clear, A to C). Once a calendar day a window and a kind are drawn
// and kept in the preferences, so that a restart on the same day shows the same weather; inside
// the window the kind fades in, at its end the weather fades back to clear. The settings panel can
// force a kind and release it again. Each kind's particle system (weatherA to weatherC for kinds 1
// to 3) and its sound (the first audio source among the system's children) follow the fades: the
// system's emission rate runs 0 to 1000 and the sound's volume 0 to 1. A system being shown rides
// on the avatar's view. The sky's overcast and the lightning follow too. Main thread only.
class WeatherController : public engine::Behaviour, public ui::IWeatherController {
public:
    struct Layer {
        bool active = false;
        float emission = 0.0f;
        float volume = 0.0f;
    };

    // Percent chance of a storm day, and of a calm day inside the storm branch.
    int stormChance = 5;
    int calmChance = 2;
    // The longest windows of kinds 1 and 3, in hours.
    float kind1MaxHours = 3.0f;
    float kind3MaxHours = 2.0f;
    // Fade lengths when a window begins or ends, and when a stored window resumes.
    float windowFadeSeconds = 60.0f;
    float resumeFadeSeconds = 0.1f;
    // The weather of kinds 1, 2 and 3; a kind without a system keeps only its numbers.
    engine::Ref<engine::ParticleSystem> weatherA;
    engine::Ref<engine::ParticleSystem> weatherB;
    engine::Ref<engine::ParticleSystem> weatherC;

    void Construct(WorldClock& clock, DayNightCycle& environment, UnitCommandController* unitCommands);
    void SeedRandom(std::uint32_t seed) { m_random.seed(seed); }

    // `seconds` is the length of the fade into the kind.
    // A value outside the kinds is logged and changes nothing.
    void SetWeatherOverride(ui::WeatherKind kind, float seconds) override;
    void ClearWeatherOverride() override { m_manualOverride = false; }

    bool ManualOverride() const { return m_manualOverride; }
    ui::WeatherKind CurrentKind() const { return m_currentKind; }
    // The kind being faded to, or the current one.
    ui::WeatherKind TargetKind() const { return m_targetKind; }
    bool Fading() const { return m_fading; }
    // Kinds A to C (Clear has none: an empty layer).
    const Layer& LayerOf(ui::WeatherKind kind) const;
    // The system of kind A to C, and its sound; null for Clear or when there is none.
    engine::ParticleSystem* SystemOf(ui::WeatherKind kind) const;
    engine::AudioSource* SoundOf(ui::WeatherKind kind) const;
    float Overcast() const { return m_overcast; }
    bool Lightning() const { return m_lightning; }

    // Today's schedule: window start and end (fractions of the day) and kind.
    float WindowStart() const { return m_start; }
    float WindowEnd() const { return m_end; }
    ui::WeatherKind ScheduledKind() const { return m_kind; }

    // The clock's tick; public for the clock's subscription and for tests.
    void OnTimeChanged(float timeOfDay, const ui::DateTime& date);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool LoadSchedule();
    void NewSchedule(const ui::DateTime& date);
    void SwitchTo(ui::WeatherKind kind, float seconds);
    void StepFade(float a);
    void FinishFade();
    void SetOvercast(float amount);
    void SetLightning(bool on);
    // Brings the kind's system and sound to its layer's numbers.
    void ApplyLayer(ui::WeatherKind kind);
    void ApplyLayers();

    engine::Ref<WorldClock> m_clock;
    UnitCommandController* m_unitCommands = nullptr;
    engine::Ref<DayNightCycle> m_environment;
    engine::Subscriptions m_subscriptions;
    std::mt19937 m_random {std::random_device {}()};

    std::array<Layer, 4> m_layers {};
    ui::WeatherKind m_currentKind = ui::WeatherKind::Clear;
    ui::WeatherKind m_targetKind = ui::WeatherKind::Clear;
    bool m_fading = false;
    float m_fadeSeconds = 0.0f;
    float m_fadeElapsed = 0.0f;
    float m_overcast = 0.0f;
    bool m_lightning = false;

    std::optional<ui::DateTime> m_scheduleDate;
    float m_start = 0.0f;
    float m_end = 0.0f;
    ui::WeatherKind m_kind = ui::WeatherKind::Clear;
    bool m_loaded = false;
    bool m_manualOverride = false;
};

} // namespace world
