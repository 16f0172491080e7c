/*
 * Checks the world clock, the tables and curves behind the sky, and the weather that depends on
 * both. The clock announces the date and the time as a fraction of the day; the weather controller
 * compares that fraction with a daily window kept in the player preferences and picks a target
 * kind. Stepping the player then fades the weather layers, which drive particle systems, sounds
 * and the sky's overcast. A stored schedule has to be written before the controller hears of its
 * day, so the tests store first and announce the time afterwards.
 */
#include "world/DayNightCycle.h"
#include "world/WeatherController.h"
#include "world/WorldClock.h"

#include "world/CharacterView.h"
#include "world/TargetMarker.h"
#include "world/UnitCommandController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AudioClip.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/logging/ILogSink.h"
#include "net/ServerConnection.h"
#include "engine/core/Subscription.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "tests/support/ScopedPersistentData.h"
#include "ui/model/SeasonInfo.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using ui::WeatherKind;
using world::WeatherController;

// Uses dates next to a leap day and a year's end, where a carry in seconds has to run through to
// days, months and years.
TEST(WorldClock, RunsOnWithTheFramesPastMidnightAndTicksAFewTimesASecond)
{
    engine::Player player;
    auto& clock = engine::GameObject::Create("clock").AddComponent<world::WorldClock>();
    const ui::DateTime now = ui::DateTime::Now();
    EXPECT_EQ(clock.Date().year, now.year) << "the clock starts at the local date";
    engine::Subscriptions subscriptions;
    int ticks = 0;
    ui::DateTime last;
    subscriptions += clock.TimeChanged.Add([&](float, const ui::DateTime& date) {
        ++ticks;
        last = date;
    });

    clock.SetDateTime({2024, 2, 28, 23, 59, 45});
    // Dropped so that a tick raised by setting the date does not count among those of the next
    // second.
    ticks = 0;
    // 100 frames of 0.01 s make one second. The count may be 3 or 4, since the summed floats can
    // fall just short of the last tick.
    player.StepFrames(100, 0.01f);
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 4) << "one real second ticks at most four times";
    player.StepFrames(13, 5.0f);
    EXPECT_EQ(clock.Date(), (ui::DateTime {2024, 2, 29, 0, 0, 5})) << "a leap day follows 28 February 2024";
    EXPECT_EQ(last, clock.Date());
    EXPECT_NEAR(clock.TimeOfDay(), 6.0f / 86400.0f, 1e-5f);

    clock.SetDateTime({2024, 12, 31, 23, 59, 0});
    // Two frames of 30 s fill the last minute of the year exactly.
    player.StepFrames(2, 30.0f);
    EXPECT_EQ(clock.Date(), (ui::DateTime {2025, 1, 1, 0, 0, 0})) << "the year turns";
}

TEST(DayNightCycle, TheSeasonCurveReadsTheFractionOfTheYear)
{
    engine::Player player;
    auto& cycle = engine::GameObject::Create("sky").AddComponent<world::DayNightCycle>();
    // A straight line from 0 to 1 returns its input, so the factor equals the fraction of the year
    // that was looked up.
    cycle.seasonCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(cycle.SeasonFactor({2023, 7, 2}), 183.0f / 365.0f, 1e-4f);
    // 1 March 2024 is day 31 + 29 + 1 = 61. The divisor stays 365 in a leap year too.
    EXPECT_NEAR(cycle.SeasonFactor({2024, 3, 1}), 61.0f / 365.0f, 1e-4f) << "after a leap day";
}

// Casts numbers that name no season, to pin down the fallbacks: weight 1, the number itself as the
// name, and the middle of July in the given year.
TEST(SeasonTables, ValuesOutsideTheFourSeasons)
{
    for (const int number : {-1, 4, 99}) {
        const auto season = static_cast<ui::Season>(number);
        EXPECT_FLOAT_EQ(world::DayNightCycle::SeasonWeight(season), 1.0f);
        EXPECT_EQ(ui::SeasonInfo::Name(season), std::to_string(number));
        EXPECT_EQ(ui::SeasonInfo::MidSeasonDate(season, 2024), (ui::DateTime {2024, 7, 15, 12, 0, 0}));
    }
    EXPECT_EQ(ui::SeasonInfo::MidSeasonDate(ui::Season::Winter, 2024).month, 1);
    EXPECT_FLOAT_EQ(world::DayNightCycle::SeasonWeight(ui::Season::Winter), 0.0f);
}

// Days per phase is a whole-number division: 30 / 8 gives 3, and day 10 / 3 gives index 3. With 40
// textures 30 / 40 would be 0, so it is raised to 1 and day 5 gives 5. Day 31 / 3 gives 10, past
// the last of 8 textures, hence no index.
TEST(DayNightCycle, MoonPhaseIndexNeverDividesByZero)
{
    struct Case {
        int day, daysInMonth, textures;
        std::optional<int> index;
    };
    for (const Case& c : std::initializer_list<Case> {
             {10, 30, 8, 3},
             {5, 30, 40, 5}, // more textures than days: a day a phase
             {31, 31, 8, std::nullopt}, // past the last texture
             {1, 30, 0, std::nullopt},
         }) {
        EXPECT_EQ(world::DayNightCycle::MoonPhaseIndex(c.day, c.daysInMonth, c.textures), c.index)
            << c.day << "/" << c.daysInMonth << " with " << c.textures;
    }
}

TEST(DayNightCycle, DayIsStrictlyBetweenTheTwoTurns)
{
    // Both turns, 0.2 and 0.8, count as night themselves; the values just inside them are day.
    for (const float night : {0.0f, 0.2f, 0.8f, 1.0f})
        EXPECT_FALSE(world::DayNightCycle::IsDaytime(night)) << night;
    for (const float day : {0.2001f, 0.5f, 0.7999f})
        EXPECT_TRUE(world::DayNightCycle::IsDaytime(day)) << day;
}

class WeatherTest : public ::testing::Test {
protected:
    WeatherTest()
    {
        // A fixed seed makes the drawn windows repeatable from run to run.
        weather.SeedRandom(7);
        weather.stormChance = 0; // every drawn day is kind 1
    }

    // Writes the four entries the controller reads back. The date is taken as text, so a test can
    // also store an unreadable one.
    static void StoreSchedule(std::string_view date, float start, float end, int kind)
    {
        PlayerPrefs::SetString("weather.date", date);
        PlayerPrefs::SetFloat("weather.start", start);
        PlayerPrefs::SetFloat("weather.end", end);
        PlayerPrefs::SetInt("weather.kind", kind);
    }

    // Steps in quarter seconds, which floats hold exactly, so 30 seconds are 120 frames with no
    // drift. A remainder below a quarter is cut off.
    void Seconds(float seconds) { player.StepFrames(static_cast<int>(seconds / 0.25f), 0.25f); }

    // The order of these members matters: the temporary storage comes first, so it is in place
    // before the controller exists and is removed after the player. The controller is held by
    // reference, as its game object belongs to the engine.
    support::ScopedPersistentData data;
    engine::Player player;
    WeatherController& weather = engine::GameObject::Create("weather").AddComponent<WeatherController>();
    const ui::DateTime today {2024, 4, 15, 10, 0, 0};
};

TEST_F(WeatherTest, ASameDayRestartInsideTheWindowResumesQuickly)
{
    StoreSchedule("2024-04-15", 0.4f, 0.5f, 3);
    weather.OnTimeChanged(0.45f, today);
    EXPECT_EQ(weather.TargetKind(), WeatherKind::C);
    // A new window fades in over a minute; 0.2 s is enough here because the controller starts in
    // the middle of a window it had already stored.
    player.StepFrames(2, 0.1f);
    EXPECT_EQ(weather.CurrentKind(), WeatherKind::C);
    EXPECT_FLOAT_EQ(weather.LayerOf(WeatherKind::C).emission, 1000.0f);
    EXPECT_FLOAT_EQ(weather.Overcast(), 1.0f);
    EXPECT_TRUE(weather.Lightning());
}

TEST_F(WeatherTest, AStoredScheduleOfAnotherDateOrUnreadableMeansANewDay)
{
    // The first date matches today in month and day but not in year, so the year has to be
    // compared too.
    for (const std::string_view stored : {"2023-04-15", "garbage"}) {
        // Fresh storage for each round, so that the schedule written by the previous one cannot be
        // read back.
        support::ScopedPersistentData fresh;
        StoreSchedule(stored, 0.4f, 0.5f, 3);
        // A new controller stands for a restart. The fixture's own one has heard of no day yet and
        // is kept for the last check.
        auto& restarted = engine::GameObject::Create("weather").AddComponent<WeatherController>();
        restarted.stormChance = 0;
        restarted.OnTimeChanged(0.45f, today);
        EXPECT_EQ(restarted.ScheduledKind(), WeatherKind::A) << stored;
        EXPECT_EQ(PlayerPrefs::GetString("weather.date"), "2024-04-15") << stored;
        // The new draw must also be stored. This controller is not seeded, so its values are
        // compared with each other and with a limit, not with fixed numbers.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("weather.start"), restarted.WindowStart());
        // Times are fractions of a day, so 3 / 24 = 0.125 means a window of at most three hours.
        EXPECT_LE(restarted.WindowEnd() - restarted.WindowStart(), 3.0f / 24.0f);
    }
    support::ScopedPersistentData fresh;
    StoreSchedule("2024-04-15", 0.6f, 0.5f, 1); // ends before it starts
    weather.OnTimeChanged(0.1f, today);
    EXPECT_GE(weather.WindowEnd(), weather.WindowStart());
}

TEST_F(WeatherTest, TheWindowFadesInAndItsEndFadesBackToClear)
{
    StoreSchedule("2024-04-15", 0.4f, 0.5f, 1);
    weather.OnTimeChanged(0.3f, today);
    EXPECT_EQ(weather.TargetKind(), WeatherKind::Clear);
    weather.OnTimeChanged(0.41f, today);
    // Half of the one-minute fade: emission climbs to 1000 and volume and overcast to 1, so all
    // three stand at half.
    Seconds(30.0f);
    EXPECT_NEAR(weather.LayerOf(WeatherKind::A).emission, 500.0f, 1.0f) << "halfway through the fade";
    EXPECT_NEAR(weather.LayerOf(WeatherKind::A).volume, 0.5f, 1e-3f);
    EXPECT_NEAR(weather.Overcast(), 0.5f, 1e-3f);
    // The extra second takes the total to 61, safely past the end of the fade.
    Seconds(31.0f);
    EXPECT_EQ(weather.CurrentKind(), WeatherKind::A);
    EXPECT_FALSE(weather.Lightning());

    // The end belongs to the outside of the window: at exactly 0.5 the fade back to clear begins.
    weather.OnTimeChanged(0.5f, today);
    Seconds(30.0f);
    EXPECT_NEAR(weather.Overcast(), 0.5f, 1e-3f);
    Seconds(31.0f);
    EXPECT_EQ(weather.CurrentKind(), WeatherKind::Clear);
    EXPECT_FLOAT_EQ(weather.Overcast(), 0.0f);
    // A layer is switched off once its fade out is complete, not merely silent at zero emission.
    EXPECT_FALSE(weather.LayerOf(WeatherKind::A).active);
}

TEST_F(WeatherTest, AnOverrideHoldsUntilReleased)
{
    StoreSchedule("2024-04-15", 0.4f, 0.5f, 1);
    weather.SetWeatherOverride(WeatherKind::B, 0.0f);
    EXPECT_EQ(weather.CurrentKind(), WeatherKind::B) << "no fade at 0 seconds";
    weather.OnTimeChanged(0.45f, today);
    EXPECT_EQ(weather.TargetKind(), WeatherKind::B) << "the schedule waits while overridden";
    weather.ClearWeatherOverride();
    // The same time is announced again after the release, and the stored window then applies.
    weather.OnTimeChanged(0.45f, today);
    EXPECT_EQ(weather.TargetKind(), WeatherKind::A);
}

// The weather prefab's shape: three systems under the controller, each with its looping sound on a
// child, routed to the client mixer; the avatar's view stands elsewhere in the world.
TEST_F(WeatherTest, TheFadesDriveTheParticleSystemsAndTheirSoundsOnTheAvatarsView)
{
    const auto mixer = std::make_shared<engine::AudioMixer>("mixer");
    const auto clip = engine::AudioClip::Create("rain", 44100, 1, 44100);
    std::array<engine::ParticleSystem*, 3> systems {};
    for (std::size_t i = 0; i < systems.size(); ++i) {
        engine::GameObject& object = engine::GameObject::Create("kind" + std::to_string(i + 1), &weather.transform());
        // The height is local, so it survives the move onto another parent: 12 above a view at (5,
        // 0, -3) gives (5, 12, -3).
        object.transform().SetLocalPosition({0.0f, 12.0f, 0.0f});
        systems[i] = &object.AddComponent<engine::ParticleSystem>();
        auto& sound = engine::GameObject::Create("sound", &object.transform()).AddComponent<engine::AudioSource>();
        sound.SetClip(clip);
        sound.SetLoop(true);
        sound.SetOutputAudioMixerGroup(mixer->masterGroup());
    }
    weather.weatherA = systems[0];
    weather.weatherB = systems[1];
    weather.weatherC = systems[2];
    foundation::SilentLogSink sink;
    net::ServerConnection connection {sink};
    world::TargetMarker& targetMarker = engine::GameObject::Create("TargetMarker").AddComponent<world::TargetMarker>();
    world::UnitCommandController units {connection, targetMarker};
    auto& view = engine::GameObject::Create("Avatar").AddComponent<world::CharacterView>();
    view.SetSnapToGround(false);
    view.transform().SetPosition({5.0f, 0.0f, -3.0f});
    // The avatar must be known before the weather shows, because visible systems hang on its view.
    units.SetAvatar(view);
    auto& clock = engine::GameObject::Create("clock").AddComponent<world::WorldClock>();
    auto& sky = engine::GameObject::Create("sky").AddComponent<world::DayNightCycle>();
    weather.Construct(clock, sky, &units);
    StoreSchedule("2024-04-15", 0.4f, 0.5f, 1);
    // A step without time lets the controller start and hide the systems before any weather is
    // due.
    player.Step(0.0f);
    for (engine::ParticleSystem* system : systems) {
        EXPECT_FALSE(system->gameObject().activeSelf()) << "hidden at the start";
        EXPECT_EQ(system->emission().rateOverTime, 0.0f);
    }

    clock.SetDateTime({2024, 4, 15, 9, 0, 0});
    EXPECT_EQ(weather.TargetKind(), WeatherKind::Clear) << "before the window";
    // 9:45 is 0.40625 of the day, just inside the window; 9:00 was 0.375. The minute of frames
    // below advances the clock too, but nowhere near the end at noon.
    clock.SetDateTime({2024, 4, 15, 9, 45, 0});
    Seconds(30.0f);
    engine::ParticleSystem& rain = *systems[0];
    engine::AudioSource& sound = *rain.GetComponentInChildren<engine::AudioSource>();
    EXPECT_TRUE(rain.gameObject().activeInHierarchy());
    EXPECT_EQ(rain.transform().parent(), &view.transform()) << "the weather rides on the avatar's view";
    EXPECT_EQ(rain.transform().position(), (engine::Vector3 {5.0f, 12.0f, -3.0f}));
    EXPECT_NEAR(rain.emission().rateOverTime, 500.0f, 1.0f) << "halfway through the fade";
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_NEAR(sound.volume(), 0.5f, 1e-3f);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(sound.outputAudioMixerGroup(), mixer->masterGroup());
    EXPECT_NEAR(sky.Overcast(), 0.5f, 1e-3f);
    Seconds(31.0f);
    EXPECT_FLOAT_EQ(rain.emission().rateOverTime, 1000.0f);
    EXPECT_FLOAT_EQ(sound.volume(), 1.0f);

    // Goes from one weather to another over 10 s without passing through clear: after 5 s one
    // system has dropped to 500 and the other has risen to 500.
    weather.SetWeatherOverride(WeatherKind::C, 10.0f);
    Seconds(5.0f);
    EXPECT_NEAR(rain.emission().rateOverTime, 500.0f, 1.0f) << "the rain fades out as the storm comes";
    EXPECT_NEAR(systems[2]->emission().rateOverTime, 500.0f, 1.0f);
    EXPECT_NEAR(sky.Overcast(), 1.0f, 1e-3f) << "unchanged between two weathers";
    Seconds(6.0f);
    EXPECT_FALSE(rain.gameObject().activeSelf());
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(sound.volume(), 0.0f);
    EXPECT_EQ(rain.transform().parent(), &weather.transform()) << "hidden, it goes back under the controller";
    EXPECT_TRUE(sky.Lightning());

    auto& next = engine::GameObject::Create("Avatar").AddComponent<world::CharacterView>();
    next.SetSnapToGround(false);
    units.SetAvatar(next);
    // Checked without a frame, so the move happens as the avatar is set. Only the visible system
    // follows; the hidden one stays with the controller.
    EXPECT_EQ(systems[2]->transform().parent(), &next.transform()) << "the storm moves onto the new avatar";
    EXPECT_EQ(rain.transform().parent(), &weather.transform()) << "hidden weather stays";

    // With a fade of 0 seconds everything is off at once, again without a frame.
    weather.SetWeatherOverride(WeatherKind::Clear, 0.0f);
    EXPECT_FALSE(systems[2]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(sky.Overcast(), 0.0f);
    EXPECT_FALSE(sky.Lightning());
}

} // namespace
