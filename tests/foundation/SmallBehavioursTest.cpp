#include "foundation/behaviours/AxisMover.h"
#include "foundation/behaviours/ConstantRotator.h"
#include "foundation/content/ContainerPrefabInstantiator.h"
#include "foundation/behaviours/CurveBobber.h"
#include "foundation/content/DeferredPrefabSpawner.h"
#include "foundation/FrameTimer.h"
#include "foundation/behaviours/LabelHider.h"
#include "foundation/behaviours/ParentLink.h"
#include "foundation/placement/PlacementRoutine.h"
#include "foundation/behaviours/PlayerZoneNotice.h"
#include "foundation/placement/RandomVariantActivator.h"
#include "foundation/placement/RandomVariantLink.h"
#include "foundation/behaviours/ShowTarget.h"
#include "foundation/content/StatusEvents.h"
#include "foundation/placement/TextConstantsPlacement.h"
#include "foundation/behaviours/TextureOffsetScroller.h"
#include "foundation/behaviours/TimedNotice.h"
#include "foundation/behaviours/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CreateUIObject.h"
#include "tests/support/PlacementWorldFakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::LogType;
using engine::Vector3;

constexpr float kFrame = 0.02f; // one fixed step per frame

TEST(TextureOffsetScroller, WrapsBelowTenInTheSameFrameOnItsOwnMaterial)
{
    engine::Player player;
    GameObject& object = GameObject::Create("water");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>(nullptr);
    // In the first step y goes to 9.99 + 1 * 0.04 = 10.03 and wraps to 0.03 in that same frame; x
    // is set to 0, whatever it was.
    shared->SetMainTextureOffset(engine::Vector2(0.5f, 9.99f));
    renderer.SetSharedMaterial(shared);
    auto& scroller = object.AddComponent<foundation::TextureOffsetScroller>();
    scroller.ScrollSpeed = 1.0f;

    player.Step(0.04f);
    // Reading material() gives the renderer's own copy. Scrolling the shared one would move every
    // object that uses it.
    const engine::Vector2 offset = renderer.material()->mainTextureOffset();
    EXPECT_EQ(offset.x, 0.0f);
    EXPECT_NEAR(offset.y, 0.03f, 1e-4f);
    EXPECT_EQ(shared->mainTextureOffset().y, 9.99f) << "the shared material is left alone";

    scroller.ScrollSpeed = 40.0f; // more than 10 in one step
    // Each step adds 40 * 0.3 = 12. Taking off 10 just once per step would leave 2 more each time:
    // 2.03, 4.03, 6.03, 8.03, then 10.03 in the fifth, so eight frames are enough to catch it.
    for (int frame = 0; frame < 8; ++frame) {
        player.Step(0.3f);
        const float y = renderer.material()->mainTextureOffset().y;
        EXPECT_GE(y, 0.0f);
        EXPECT_LT(y, 10.0f);
    }
}

class ConstantRotatorTest : public ::testing::Test {
protected:
    // The frame timer's delta stays 0.1 s: nothing advances it while the test steps frames.
    ConstantRotatorTest()
    {
        // The clock reads m_now through this, so it must not stay installed after the fixture is
        // gone; the destructor resets it.
        foundation::FrameTimer::SetClock([this] { return m_now; });
        // The first call only sets the starting point; the second, 100 ms later, produces the
        // delta of 0.1 s.
        foundation::FrameTimer::Advance();
        m_now += std::chrono::milliseconds(100);
        foundation::FrameTimer::Advance();
    }
    ~ConstantRotatorTest() override { foundation::FrameTimer::ResetForTests(); }

    engine::Player player;

private:
    foundation::FrameTimer::TimePoint m_now {};
};

TEST_F(ConstantRotatorTest, TurnsByTheFrameTimerDelta)
{
    // 90 * 0.1 * 2 gives 18 degrees. With the player's own step of 0.02 s it would be 3.6, so the
    // result shows which clock is used. Inverted, the angle is -18, which reads as 342 because
    // Euler angles are reported from 0 to 360.
    struct Case {
        Vector3 axis;
        bool invert;
        float yawAfterTwoFrames;
        const char* why;
    };
    const Case cases[] = {
        { Vector3(0.0f, 1.0f, 0.0f), false, 18.0f, "90 degrees a second for two frames of 0.1 s" },
        { Vector3(0.0f, 1.0f, 0.0f), true, 342.0f, "inverted: the other way at the same speed" },
        { Vector3(0.0f, 0.0f, 0.0f), false, 0.0f, "a zero axis does not turn" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& rotator = GameObject::Create("mill").AddComponent<foundation::ConstantRotator>();
        rotator.Speed = 90.0f;
        rotator.Axis = c.axis;
        rotator.Invert = c.invert;
        player.StepFrames(2, kFrame);
        EXPECT_NEAR(rotator.transform().localEulerAngles().y, c.yawAfterTwoFrames, 1e-3f);
        EXPECT_NEAR(rotator.transform().localEulerAngles().x, 0.0f, 1e-3f);
    }
}

TEST(AxisMover, MovesInXAndYWithTheAxesAndLeavesZ)
{
    engine::Player player;
    engine::ManualInput input;
    engine::InputDriver driver(player, input);
    auto& mover = GameObject::Create("cursor").AddComponent<foundation::AxisMover>();
    mover.transform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));

    // A step with no key down, to show that nothing drifts before the axes are used.
    player.Step(kFrame);
    EXPECT_EQ(mover.transform().position(), Vector3(1.0f, 2.0f, 3.0f)) << "no axis held";

    input.PressKey(engine::KeyCode::D);
    input.PressKey(engine::KeyCode::W);
    // Only the direction is checked from here on, since an axis may take some frames to reach its
    // full value.
    player.StepFrames(10, kFrame);
    float h = 0.0f;
    float v = 0.0f;
    foundation::AxisMover::ReadAxes(h, v);
    EXPECT_GT(h, 0.0f);
    EXPECT_GT(v, 0.0f);
    const Vector3 moved = mover.transform().position();
    EXPECT_GT(moved.x, 1.0f);
    EXPECT_GT(moved.y, 2.0f);
    // The limit is 30 units a second for ten frames of 0.02 s, which is 6 units.
    EXPECT_LE(moved.x - 1.0f, 30.0f * kFrame * 10 + 1e-4f) << "never more than full speed";
    EXPECT_EQ(moved.z, 3.0f);
}

TEST(AxisMover, TouchDeltaOnlyWhileTheFirstTouchMoves)
{
    engine::Player player;
    engine::ManualInput input;
    engine::InputDriver driver(player, input);
    // Start at 1 so that the zeros below prove both outputs are written even when there is no
    // touch.
    float dx = 1.0f;
    float dy = 1.0f;
    foundation::AxisMover::ReadTouchDelta(dx, dy);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 0.0f);

    input.BeginTouch(0, engine::Vector2(10.0f, 10.0f));
    player.Step(kFrame);
    foundation::AxisMover::ReadTouchDelta(dx, dy);
    EXPECT_EQ(dx, 0.0f) << "a touch that just began has not moved";

    // From (10, 10) to (15, 12) in one frame: a delta of 5 and 2.
    input.MoveTouch(0, engine::Vector2(15.0f, 12.0f));
    player.Step(kFrame);
    foundation::AxisMover::ReadTouchDelta(dx, dy);
    EXPECT_EQ(dx, 5.0f);
    EXPECT_EQ(dy, 2.0f);
}

TEST(CurveBobber, SamplesThePhaseAndResetsItAfterReachingOne)
{
    engine::Player player;
    auto& bobber = GameObject::Create("buoy").AddComponent<foundation::CurveBobber>();
    bobber.transform().SetLocalPosition(Vector3(1.0f, 5.0f, 2.0f));
    // On this line the value equals the phase, so the height must always be 5 plus the phase. It
    // runs on to 2, past the end of a cycle, so a phase above 1 would show in the height.
    bobber.Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    bobber.CycleSpeed = 1.0f;
    bobber.SpinSpeed = 40.0f;

    std::vector<float> phases;
    std::vector<float> heights;
    // With steps of 0.25 the phase reaches exactly 1.0 in the third frame, and that value is still
    // sampled, at height 6. The next step sets it back to 0.0 instead of carrying on to 0.25.
    for (int frame = 0; frame < 5; ++frame) {
        player.Step(0.25f);
        phases.push_back(bobber.Phase());
        heights.push_back(bobber.transform().localPosition().y);
        EXPECT_EQ(bobber.transform().localPosition().x, 1.0f);
        EXPECT_EQ(bobber.transform().localPosition().z, 2.0f);
    }
    // The first frame steps twice: once as it starts, once at the end of that frame.
    EXPECT_EQ(phases, (std::vector<float> { 0.5f, 0.75f, 1.0f, 0.0f, 0.25f }));
    EXPECT_EQ(heights, (std::vector<float> { 5.5f, 5.75f, 6.0f, 5.0f, 5.25f }));
    // Six steps in five frames, each turning 40 * 0.25 = 10 degrees, give 60. The turn is not
    // reset along with the phase.
    EXPECT_NEAR(bobber.transform().localEulerAngles().y, 6 * 10.0f, 1e-3f);

    bobber.Run = false;
    player.Step(0.25f);
    // Taken one frame after the stop, so the test asks only that nothing moves from then on.
    const Vector3 stopped = bobber.transform().localPosition();
    player.StepFrames(3, 0.25f);
    EXPECT_EQ(bobber.transform().localPosition(), stopped);
}

class TimedNoticeTest : public ::testing::Test {
protected:
    TimedNoticeTest()
    {
        // The text sits on the notice's own object, which starts hidden, so showing has to switch
        // that object on.
        notice.TextField = &notice.gameObject().AddComponent<engine::Text>();
        notice.gameObject().SetActive(false);
    }
    const engine::Text& text() const { return *notice.TextField; }

    // Declared before the notice, whose initializer already creates an object in the scene.
    engine::Player player;
    foundation::TimedNotice& notice
        = engine::CreateUIObject("notice", nullptr).AddComponent<foundation::TimedNotice>();
};

TEST_F(TimedNoticeTest, ShowingAgainReplacesTheHideTime)
{
    notice.Show("first", 1.0f);
    EXPECT_TRUE(notice.gameObject().activeSelf());
    EXPECT_EQ(text().text(), "first");
    // The second show comes at 0.5 s, which moves the hide from 1.0 s to 1.5 s. The checks at 1.1
    // s and 1.6 s lie on either side of it.
    player.StepFrames(5, 0.1f);

    notice.Show("second", 1.0f);
    player.StepFrames(6, 0.1f); // 1.1 s after the first show
    EXPECT_TRUE(notice.gameObject().activeSelf()) << "the first hide was stopped";
    EXPECT_EQ(text().text(), "second");
    player.StepFrames(5, 0.1f); // 1.1 s after the second
    EXPECT_FALSE(notice.gameObject().activeSelf());
    EXPECT_FALSE(notice.IsHidePending());
}

TEST_F(TimedNoticeTest, HidesInRealTimeAndPersistsUntilHidden)
{
    // A time scale of 0 stops scaled time, so a wait on game time would never end. The scale is
    // static and is set back before the check, so a failure there cannot leave it at 0.
    engine::Time::SetTimeScale(0.0f);
    notice.ShowJoinedFor("Harbour", "safe", 0.5f);
    EXPECT_EQ(text().text(), "Harbour <b>safe</b>");
    player.StepFrames(6, 0.1f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(notice.gameObject().activeSelf()) << "the paused game clock does not hold it";

    notice.Show("brief", 0.3f);
    // Must also cancel the hide still pending from the brief notice; ten frames of 0.1 s go well
    // past its 0.3 s.
    notice.ShowPersistent("stays");
    player.StepFrames(10, 0.1f);
    EXPECT_TRUE(notice.gameObject().activeSelf());
    EXPECT_EQ(text().text(), "stays");
    notice.Hide();
    EXPECT_FALSE(notice.gameObject().activeSelf());
}

// Blank means empty or only white space, and a blank part is dropped along with the space between
// the two. A text that already holds the bold marker, in either letter case, is returned as it is
// and the extra is ignored.
TEST(TimedNotice, ComposeText)
{
    struct Case {
        const char* text;
        const char* extra;
        const char* composed;
        const char* why;
    };
    const Case cases[] = {
        { "Harbour", "safe", "Harbour <b>safe</b>", "joined in the marked form" },
        { "Harbour", " \t", "Harbour", "a blank extra gives the text" },
        { "  ", "safe", "safe", "a blank text gives the extra" },
        { "", "", "", "both empty" },
        { " ", "", "", "a blank text alone becomes empty" },
        { "Harbour <B>safe</B>", "calm", "Harbour <B>safe</B>", "the marker in another letter case" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(foundation::TimedNotice::ComposeText(c.text, c.extra), c.composed);
    }
}

class Identity : public engine::Behaviour, public foundation::ICharacterIdentity {
public:
    // The view points into the identity string, so it is good only until that string is changed or
    // destroyed.
    std::string_view IdentityText() const override { return identity; }
    std::string identity;
};

class PlayerZoneNoticeTest : public ::testing::Test {
protected:
    PlayerZoneNoticeTest()
    {
        // The box is 2 wide around the origin and so covers x from -1 to 1. As a trigger it
        // reports overlaps without blocking anything.
        auto& zoneBox = GameObject::Create("zone").AddComponent<engine::BoxCollider>();
        zoneBox.SetSize(Vector3(2.0f, 2.0f, 2.0f));
        zoneBox.SetIsTrigger(true);
        zone = &zoneBox.gameObject().AddComponent<foundation::PlayerZoneNotice>();
        zone->ZoneText = "Old harbour";
        GameObject& noticeObject = engine::CreateUIObject("notice", nullptr);
        auto& notice = noticeObject.AddComponent<foundation::TimedNotice>();
        notice.TextField = &noticeObject.AddComponent<engine::Text>();
        noticeObject.SetActive(false);
        zone->Notice = &notice;
        auto& profile = GameObject::Create("profile").AddComponent<Identity>();
        // The zone compares characters with this identity, so only one named "hero" counts as the
        // player's own.
        profile.identity = "hero";
        zone->SetProfile(profile);
    }

    // A character whose collider and rigidbody sit on a child of the object with its identity.
    engine::Transform& MakeCharacter(const std::string& identity, float x)
    {
        auto& character = GameObject::Create("character").AddComponent<Identity>();
        character.identity = identity;
        character.transform().SetPosition(Vector3(x, 0.0f, 0.0f));
        GameObject& body = GameObject::Create("body", &character.transform());
        body.AddComponent<engine::SphereCollider>();
        // Kinematic, so that only the positions set by Walk move the body and no gravity or push
        // does.
        body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        return character.transform();
    }

    // The notice's visibility after each step of the walk across the zone.
    std::vector<bool> Walk(engine::Transform& character)
    {
        std::vector<bool> shown;
        // The outer two positions are clear of the zone; at -1 and 1 the sphere's centre lies on a
        // face of the box, so it overlaps. Each position gets one frame with one physics step, in
        // which the change is noticed.
        for (float x : { -4.0f, -1.0f, 0.0f, 1.0f, 4.0f }) {
            character.SetPosition(Vector3(x, 0.0f, 0.0f));
            player.Step(kFrame);
            shown.push_back(zone->Notice->gameObject().activeSelf());
        }
        return shown;
    }

    engine::Player player;
    foundation::PlayerZoneNotice* zone = nullptr;
};

TEST_F(PlayerZoneNoticeTest, ShowsWhileThePlayersCharacterIsInside)
{
    auto& hero = MakeCharacter("hero", -6.0f);
    EXPECT_EQ(Walk(hero), (std::vector<bool> { false, true, true, true, false }));
    player.Step(kFrame);
}

TEST_F(PlayerZoneNoticeTest, IgnoresOtherCharactersAndThoseWithoutIdentity)
{
    // The second pass uses a character that has the component but an empty text. The first one
    // ended its walk at x = 4, outside the zone, and does not disturb it.
    for (const char* identity : { "stranger", "" }) {
        SCOPED_TRACE(identity);
        auto& other = MakeCharacter(identity, -6.0f);
        EXPECT_EQ(Walk(other), (std::vector<bool>(5, false)));
    }
}

TEST(RandomVariantActivator, SwitchesOnThePickedVariantAndItsLinkedObject)
{
    engine::Player player;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        auto& picker = GameObject::Create("picker").AddComponent<foundation::RandomVariantActivator>();
        std::vector<GameObject*> linked;
        for (int i = 0; i < 10; ++i) {
            GameObject& variant = GameObject::Create("variant" + std::to_string(i));
            // One variant starts switched on, so the activator must also switch off what it did
            // not pick, and not merely switch on its choice.
            variant.SetActive(i == 8);
            GameObject& extra = GameObject::Create("extra" + std::to_string(i));
            extra.SetActive(false);
            variant.AddComponent<foundation::RandomVariantLink>().Target = &extra;
            picker.Variants.emplace_back(&variant);
            linked.push_back(&extra);
        }
        // Draws the expected index first, then seeds again so that the activator's own draw
        // repeats it. This holds only while the activator draws from the same range and makes the
        // first draw after the seeding.
        engine::Random::InitState(seed);
        const int expected = engine::Random::Range(0, 10);
        engine::Random::InitState(seed);
        player.Step(kFrame);

        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(picker.Variants[static_cast<size_t>(i)]->activeSelf(), i == expected) << i;
            EXPECT_EQ(linked[static_cast<size_t>(i)]->activeSelf(), i == expected) << i;
        }
    }
}

TEST(RandomVariantActivator, FewerThanNineVariantsIsLoggedAndChangesNothing)
{
    engine::Player player;
    auto& picker = GameObject::Create("picker").AddComponent<foundation::RandomVariantActivator>();
    // Eight is the largest count still refused. The objects stay active as created, which shows
    // that the check comes before any switching.
    for (int i = 0; i < 8; ++i)
        picker.Variants.emplace_back(&GameObject::Create("variant"));
    // Opened before the step, as the activator does its work, and logs, in its first frame.
    engine::LogCapture log;
    player.Step(kFrame);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    for (const auto& variant : picker.Variants)
        EXPECT_TRUE(variant->activeSelf());
}

TEST(WorldLabel, ShowsAtThePointAndHidesOutOfSightWhileStayingActive)
{
    engine::Player player;
    GameObject& object = engine::CreateUIObject("label", nullptr);
    auto& label = object.AddComponent<foundation::WorldLabel>();
    label.TextField = &object.AddComponent<engine::Text>();
    auto& hider = GameObject::Create("closer").AddComponent<foundation::LabelHider>();
    hider.Label = &label;

    // The payload is kept as std::any, so it has to be read back as the int it was given; any_cast
    // to another type throws.
    label.Show(engine::Vector2(120.0f, 40.0f), 42, "Mill");
    EXPECT_EQ(label.transform().position(), Vector3(120.0f, 40.0f, 0.0f));
    EXPECT_EQ(label.TextField->text(), "Mill");
    EXPECT_EQ(label.Text(), "Mill");
    EXPECT_EQ(std::any_cast<int>(label.Payload()), 42);

    hider.Hide();
    // Hiding moves the label far to the left instead of switching it off, so its object stays
    // active, and text and payload can still be read.
    EXPECT_EQ(label.transform().position(), Vector3(-1500.0f, 0.0f, 0.0f));
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(label.Text(), "Mill") << "what it was shown for stays";
}

TEST(ShowTargetAndParentLink, ActivateTheTargetAndFindTheParentsPartner)
{
    engine::Player player;
    GameObject& panel = GameObject::Create("panel");
    // Off at first, so that Show has something to change.
    panel.SetActive(false);
    auto& show = GameObject::Create("button").AddComponent<foundation::ShowTarget>();
    show.Target = &panel;
    show.Show();
    EXPECT_TRUE(panel.activeSelf());

    auto& partner = GameObject::Create("parent").AddComponent<Identity>();
    auto& child = GameObject::Create("child", &partner.transform()).AddComponent<foundation::ParentLink<Identity>>();
    // The partner is found without a frame being stepped.
    EXPECT_EQ(child.partner().get(), &partner);
    // Without a parent the link gives an empty reference, which callers have to test for.
    auto& orphan = GameObject::Create("orphan").AddComponent<foundation::ParentLink<Identity>>();
    EXPECT_FALSE(orphan.partner());
}

// Shows whether the container reached an instance: Construct is what injection calls, and the flag
// stays false without it.
class Injected : public engine::Behaviour {
public:
    void Construct(engine::Container&) { injected = true; }
    bool injected = false;
};

TEST(DeferredPrefabSpawner, MakesThePrefabOnceEverythingIsLoadedAndLeavesTheHub)
{
    engine::Player player;
    engine::Container container;
    // The type must be registered before the spawn, or the container would not know that this
    // component wants injecting.
    container.RegisterInjectable<Injected>();
    foundation::ContainerPrefabInstantiator instantiator{container};
    support::FakePrefabSource content;
    GameObject& prefab = GameObject::CreatePrefab("overlay");
    // The injectable sits on a child of the prefab, so both the injection and the component lookup
    // have to go below the root.
    GameObject::Create("part", &prefab.transform()).AddComponent<Injected>();
    content.prefabs[std::string(TextConstants::DeferredPrefabName)] = &prefab;

    // The event is static and may already have handlers, so the later check compares with this
    // count rather than with zero.
    const size_t handlersBefore = foundation::StatusEvents::AllLoaded.Count();
    {
        foundation::DeferredPrefabSpawner spawner(content, instantiator);
        EXPECT_FALSE(spawner.Spawned());

        foundation::StatusEvents::RaiseAllLoaded();
        ASSERT_TRUE(spawner.Spawned());
        // What was spawned must be a live copy, not the prefab itself.
        EXPECT_FALSE(spawner.Spawned()->isPrefab());
        ASSERT_NE(spawner.SpawnedComponent<Injected>(), nullptr);
        EXPECT_TRUE(spawner.SpawnedComponent<Injected>()->injected);
        EXPECT_EQ(content.asked.at(0).first, foundation::BundleKey::Spawnables);

        // The event can be raised again while the copy exists; the same reference afterwards
        // proves that it was kept.
        const engine::Ref<GameObject> first = spawner.Spawned();
        foundation::StatusEvents::RaiseAllLoaded();
        EXPECT_EQ(spawner.Spawned(), first) << "no second copy while the first lives";
    }
    // The spawner's destructor must have removed its handler, or the event raised next would call
    // into a destroyed object.
    EXPECT_EQ(foundation::StatusEvents::AllLoaded.Count(), handlersBefore);
    foundation::StatusEvents::RaiseAllLoaded(); // nothing left listening to call
}

TEST(DeferredPrefabSpawner, MissingPrefabIsLoggedAndMakesNothing)
{
    engine::Player player;
    engine::Container container;
    foundation::ContainerPrefabInstantiator instantiator{container};
    // Holds no prefabs, so the lookup finds nothing when the event is raised.
    support::FakePrefabSource content;
    foundation::DeferredPrefabSpawner spawner(content, instantiator);
    engine::LogCapture log;
    foundation::StatusEvents::RaiseAllLoaded();
    EXPECT_TRUE(log.Contains(LogType::Error, TextConstants::DeferredPrefabMissingLog));
    EXPECT_FALSE(spawner.Spawned());
}

// Notes the game time of each apply; pending placements are ignored, as only the timing matters
// here.
class ApplyRecorder final : public foundation::IPlacementMap {
public:
    void AddPending(foundation::PendingPlacement) override { }
    void ApplyPending() override { appliedAt.push_back(engine::Time::time()); }
    std::vector<float> appliedAt;
};

// Only there to own the coroutine.
class Host : public engine::Behaviour { };

TEST(PlacementRoutine, AppliesTheMapsHalfASecondApartInOrder)
{
    engine::Player player;
    auto& host = GameObject::Create("handler").AddComponent<Host>();
    ApplyRecorder first;
    ApplyRecorder last;
    // Each entry waits half a second and then applies: the first at 0.5 s, the null one at 1.0 s
    // without a call, the last at 1.5 s. One more wait ends the routine at 2.0 s.
    const auto routine = host.StartCoroutine(foundation::PlacementRoutine::Run({ &first, nullptr, &last }));

    // A step of 0.125 s is exact in binary, so the times add up without rounding and can be
    // compared for equality. Fifteen steps stop just before the end; the sixteenth reaches 2.0 s.
    for (int frame = 0; frame < 15; ++frame) // to 1.875 s
        player.Step(0.125f);
    EXPECT_EQ(first.appliedAt, std::vector<float> { 0.5f });
    EXPECT_EQ(last.appliedAt, std::vector<float> { 1.5f }) << "the missing map still takes its half second";
    EXPECT_TRUE(routine.IsRunning());
    player.Step(0.125f);
    EXPECT_FALSE(routine.IsRunning()) << "it ends with the wait after the last map";
}

} // namespace
