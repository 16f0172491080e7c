/*
 * Draws one weather window per day, stores it in the player preferences and fades particles, sound
 * and sky in and out as the clock passes through it. OnTimeChanged or SetWeatherOverride picks a
 * kind, SwitchTo starts the fade, Update steps it and FinishFade settles it. Kind 0 is no weather;
 * kinds 1 to 3 each have a layer of emission and volume that ApplyLayer copies to the kind's
 * particle system and sound. During a fade m_currentKind is the kind being left and m_targetKind
 * the kind being entered; FinishFade makes them equal.
 */
#include "world/WeatherController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Time.h"
#include "world/CharacterView.h"
#include "world/DayNightCycle.h"
#include "world/UnitCommandController.h"
#include "world/WorldClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace world {

namespace {

constexpr std::string_view DateKey = "weather.date";
constexpr std::string_view StartKey = "weather.start";
constexpr std::string_view EndKey = "weather.end";
constexpr std::string_view KindKey = "weather.kind";
constexpr float FullEmission = 1000.0f;

bool SameDate(const ui::DateTime& a, const ui::DateTime& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string DateText(const ui::DateTime& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

bool ValidFraction(float value) { return std::isfinite(value) && value >= 0.0f && value <= 1.0f; }

} // namespace

void WeatherController::Construct(WorldClock& clock, DayNightCycle& environment, UnitCommandController* unitCommands)
{
    m_clock = &clock;
    m_environment = &environment;
    m_unitCommands = unitCommands;
}

void WeatherController::Start()
{
    // The systems start hidden unless a kind was already switched to before the first frame.
    ApplyLayers();
    SetLightning(m_lightning);
    if (m_clock)
        m_subscriptions += m_clock->TimeChanged.Add([this](float t, const ui::DateTime& date) { OnTimeChanged(t, date); });
    // Weather shown before the avatar came (the clock runs from the scene's start) moves onto it.
    if (m_unitCommands)
        m_subscriptions += m_unitCommands->AvatarAssigned.Add([this] {
            // Only shown systems move here; a hidden one is put on the avatar by ApplyLayer when
            // it is next shown.
            for (int kind = 1; kind <= 3; ++kind)
                if (engine::ParticleSystem* system = SystemOf(kind); system && system->gameObject().activeSelf())
                    system->transform().SetParent(&m_unitCommands->Avatar()->transform(), false);
        });
}

void WeatherController::OnDestroy() { m_subscriptions.Clear(); }

const WeatherController::Layer& WeatherController::LayerOf(int kind) const
{
    static const Layer none;
    return kind >= 1 && kind <= 3 ? m_layers[static_cast<std::size_t>(kind)] : none;
}

engine::ParticleSystem* WeatherController::SystemOf(int kind) const
{
    switch (kind) {
    case 1:
        return weatherA.get();
    case 2:
        return weatherB.get();
    case 3:
        return weatherC.get();
    default:
        return nullptr;
    }
}

engine::AudioSource* WeatherController::SoundOf(int kind) const
{
    engine::ParticleSystem* system = SystemOf(kind);
    return system ? system->GetComponentInChildren<engine::AudioSource>(true) : nullptr;
}

void WeatherController::ApplyLayer(int kind)
{
    engine::ParticleSystem* system = SystemOf(kind);
    if (!system)
        return;
    const Layer& layer = m_layers[static_cast<std::size_t>(kind)];
    engine::AudioSource* sound = SoundOf(kind);
    if (!layer.active) {
        if (sound) {
            sound->Stop();
            sound->SetVolume(0.0f);
        }
        system->emission().rateOverTime = 0.0f;
        system->gameObject().SetActive(false);
        // Back under the controller, so that a hidden system outlives the avatar's view.
        if (system->transform().parent() != &transform())
            system->transform().SetParent(&transform(), false);
        return;
    }
    // The parent is set only on the step from hidden to shown. Activation comes before the sound
    // is handled, or the isActiveAndEnabled test below would skip Play.
    if (!system->gameObject().activeSelf()) {
        // Shown where the player is: on the avatar's view when there is one.
        if (CharacterView* view = m_unitCommands ? m_unitCommands->Avatar() : nullptr)
            system->transform().SetParent(&view->transform(), false);
        system->gameObject().SetActive(true);
    }
    system->emission().rateOverTime = layer.emission;
    if (sound) {
        sound->SetVolume(layer.volume);
        // ApplyLayer runs on every fade step, so a sound already playing is left alone instead of
        // being started again each frame.
        if (!sound->isPlaying() && sound->isActiveAndEnabled())
            sound->Play();
    }
}

void WeatherController::ApplyLayers()
{
    for (int kind = 1; kind <= 3; ++kind)
        ApplyLayer(kind);
}

bool WeatherController::LoadSchedule()
{
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(DateKey))
        return false;
    const std::optional<ui::DateTime> date = ui::DateTime::TryParse(PlayerPrefs::GetString(DateKey));
    // The -1 defaults lie outside the valid range, so a missing key fails the test below just as a
    // damaged value does.
    const float start = PlayerPrefs::GetFloat(StartKey, -1.0f);
    const float end = PlayerPrefs::GetFloat(EndKey, -1.0f);
    const int kind = PlayerPrefs::GetInt(KindKey, -1);
    if (!date || !ValidFraction(start) || !ValidFraction(end) || end < start || kind < 0 || kind > 3) {
        engine::Debug::LogWarning("The stored weather schedule is unreadable; a new one is drawn.");
        return false;
    }
    m_scheduleDate = *date;
    m_start = start;
    m_end = end;
    m_kind = kind;
    return true;
}

void WeatherController::NewSchedule(const ui::DateTime& date)
{
    m_scheduleDate = date;
    const auto window = [this](float maxHours) {
        // Times are fractions of a day. With maxHours 6, longest is 0.25, the start falls within 0
        // to 0.75 and the end at most 0.25 later, so a window does not run past midnight.
        const float longest = std::clamp(maxHours / 24.0f, 0.0f, 1.0f);
        m_start = std::uniform_real_distribution<float>(0.0f, 1.0f - longest)(m_random);
        m_end = m_start + std::uniform_real_distribution<float>(0.0f, longest)(m_random);
    };
    std::uniform_int_distribution<int> percent(1, 99);
    // The draw is 1 to 99 and the test is strict: a chance of 30 passes for 29 of the 99 values, 1
    // or less never passes and 100 always does.
    if (percent(m_random) < stormChance) {
        if (percent(m_random) < calmChance) {
            m_kind = 0;
            m_start = m_end = 0.0f;
        } else {
            m_kind = 3;
            window(kind3MaxHours);
        }
    } else {
        m_kind = 1;
        window(kind1MaxHours);
    }
    engine::PlayerPrefs::SetString(DateKey, DateText(date));
    engine::PlayerPrefs::SetFloat(StartKey, m_start);
    engine::PlayerPrefs::SetFloat(EndKey, m_end);
    engine::PlayerPrefs::SetInt(KindKey, m_kind);
}

void WeatherController::OnTimeChanged(float timeOfDay, const ui::DateTime& date)
{
    if (m_manualOverride)
        return;
    bool resumed = false;
    if (!m_loaded) {
        // Set before loading, so the preferences are read at most once; a stored schedule of
        // another date is replaced below.
        m_loaded = true;
        resumed = LoadSchedule() && SameDate(*m_scheduleDate, date);
    }
    if (!m_scheduleDate || !SameDate(*m_scheduleDate, date))
        NewSchedule(date);
    // Both comparisons are strict, so the calm day's window of 0 to 0 is never open. This runs on
    // each tick, and SwitchTo ignores a kind that is already the target.
    const int wanted = timeOfDay > m_start && timeOfDay < m_end ? m_kind : 0;
    SwitchTo(wanted, resumed ? resumeFadeSeconds : windowFadeSeconds);
}

void WeatherController::SetWeatherOverride(int kind, float seconds)
{
    if (kind < 0 || kind > 3) {
        engine::Debug::LogWarning("Weather kind " + std::to_string(kind) + " does not exist.");
        return;
    }
    // Set only for a valid kind; while it is set, OnTimeChanged returns at once and the daily
    // schedule does not drive the weather.
    m_manualOverride = true;
    if (kind != m_targetKind) {
        SwitchTo(kind, seconds);
        return;
    }
    // The kind shown or faded to: at full strength at once.
    FinishFade();
}

void WeatherController::SwitchTo(int kind, float seconds)
{
    if (kind == m_targetKind)
        return;
    // A running fade is cut short at its end, so that no kind is left half shown.
    if (m_fading)
        FinishFade();
    // Changed only after FinishFade, which settles the kind still named here and makes it the one
    // the new fade leaves.
    m_targetKind = kind;
    m_fadeSeconds = seconds;
    m_fadeElapsed = 0.0f;
    m_fading = true;
    if (kind >= 1) {
        m_layers[static_cast<std::size_t>(kind)].active = true;
        ApplyLayer(kind);
    }
    // Zero, negative and NaN durations all finish at once, which also keeps StepFade from dividing
    // by zero.
    if (!(seconds > 0.0f))
        FinishFade();
}

void WeatherController::Update()
{
    if (!m_fading)
        return;
    m_fadeElapsed += engine::Time::deltaTime();
    if (m_fadeElapsed >= m_fadeSeconds)
        FinishFade();
    else
        StepFade(m_fadeElapsed / m_fadeSeconds);
}

void WeatherController::StepFade(float a)
{
    // Example: at a = 0.25 from kind 1 to kind 3, kind 3 gets emission 250 and volume 0.25, while
    // kind 1 drops to 750 and 0.75.
    if (m_targetKind >= 1) {
        Layer& target = m_layers[static_cast<std::size_t>(m_targetKind)];
        target.emission = a * FullEmission;
        target.volume = a;
    }
    if (m_currentKind >= 1 && m_currentKind != m_targetKind) {
        Layer& previous = m_layers[static_cast<std::size_t>(m_currentKind)];
        previous.emission = (1.0f - a) * FullEmission;
        previous.volume = 1.0f - a;
    }
    ApplyLayers();
    // The sky changes only between weather and none; from one kind to another it stays as it is.
    if (m_currentKind == 0 && m_targetKind >= 1)
        SetOvercast(a);
    else if (m_currentKind >= 1 && m_targetKind == 0)
        SetOvercast(1.0f - a);
}

void WeatherController::FinishFade()
{
    // Every layer is rewritten, so the kind faded from becomes inactive and ApplyLayers hides its
    // system.
    for (std::size_t kind = 1; kind < m_layers.size(); ++kind) {
        Layer& layer = m_layers[kind];
        const bool on = static_cast<int>(kind) == m_targetKind;
        layer = {on, on ? FullEmission : 0.0f, on ? 1.0f : 0.0f};
    }
    ApplyLayers();
    // A fade changes the lightning only at its end: it starts once kind 3 is fully in and lasts
    // until the fade away from it is done.
    SetLightning(m_targetKind == 3);
    if (m_targetKind == 0)
        SetOvercast(0.0f);
    else if (m_currentKind == 0)
        SetOvercast(1.0f);
    // Moved on last, because the overcast test above needs the kind the fade came from.
    m_currentKind = m_targetKind;
    m_fading = false;
}

void WeatherController::SetOvercast(float amount)
{
    m_overcast = amount;
    if (m_environment)
        m_environment->SetOvercast(amount);
}

void WeatherController::SetLightning(bool on)
{
    m_lightning = on;
    if (m_environment)
        m_environment->SetLightning(on);
}

} // namespace world
