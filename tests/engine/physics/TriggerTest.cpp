/*
 * Steps a player through trigger overlaps and compares the enter and exit messages, in order, with
 * an expected list. Probes on the game objects append lines to one journal through a file-level
 * pointer, so that pointer has to be set to a live vector before the first message is due. The
 * fixture sets and clears it around each of its tests. The last test does this by hand, because it
 * builds two players in turn and wants the messages sent while they go away.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Behaviour;
using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Player;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using engine::test::AddPlaced;

// While this is null, probes drop their messages.
std::vector<std::string>* g_journal = nullptr;

// Records "<own object> enter|exit <other object>".
class TriggerProbe : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Record("enter", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }

private:
    void Record(const char* what, Collider& other)
    {
        if (g_journal)
            g_journal->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

constexpr float kStep = 0.02f; // one fixed step per frame

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() { g_journal = &journal; }
    // This body runs before the members are destroyed, so exits sent while player goes away find a
    // null pointer instead of being recorded.
    ~TriggerTest() override { g_journal = nullptr; }

    // A trigger box of size 2 at the origin.
    BoxCollider& MakeZone()
    {
        auto& zone = AddPlaced<BoxCollider>("zone");
        zone.SetSize({ 2, 2, 2 });
        zone.SetIsTrigger(true);
        zone.gameObject().AddComponent<TriggerProbe>();
        return zone;
    }
    // A ball of radius 0.5 with a rigidbody, at x.
    SphereCollider& MakeMover(float x, const char* name = "mover")
    {
        // Kinematic, so the ball stays where MoveTo puts it and is not carried off by gravity
        // between steps.
        auto& ball = AddPlaced<SphereCollider>(name, { { x, 0, 0 } });
        ball.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
        ball.gameObject().AddComponent<TriggerProbe>();
        return ball;
    }
    void MoveTo(Collider& collider, float x) { collider.transform().SetPosition({ x, 0, 0 }); }

    // Declared before player and so destroyed after it.
    std::vector<std::string> journal;
    Player player;
};

TEST_F(TriggerTest, MovingRigidbodyEntersOnceAndExitsOnce)
{
    MakeZone();
    auto& mover = MakeMover(-5);
    // Touching from x = -1.5; inside until x = 1.5.
    for (float x : { -3.0f, -1.6f, -1.4f, -1.0f, 0.0f, 1.0f, 1.4f, 1.6f, 3.0f }) {
        // The box reaches to x = -1 and the ball's radius is 0.5: at -1.6 a gap of 0.1 is left, at
        // -1.4 they overlap by 0.1.
        MoveTo(mover, x);
        player.Step(kStep);
        // The marker is pushed after the step, so a message stands before the marker of the
        // position that caused it: the enters at -1.4 come just before "@-14".
        journal.push_back("@" + std::to_string(static_cast<int>(x * 10)));
    }
    EXPECT_EQ(journal, (std::vector<std::string> { "@-30", "@-16", "zone enter mover", "mover enter zone", "@-14",
                           "@-10", "@0", "@10", "@14", "zone exit mover", "mover exit zone", "@16", "@30" }));
}

TEST_F(TriggerTest, NothingWithoutARigidbodyOrATrigger)
{
    MakeZone();
    auto& still = AddPlaced<SphereCollider>("still"); // no rigidbody
    still.gameObject().AddComponent<TriggerProbe>();
    auto& solid = AddPlaced<BoxCollider>("solid", { { 5, 0, 0 } }); // not a trigger
    solid.gameObject().AddComponent<TriggerProbe>();
    // The ball overlaps the solid box, but neither is a trigger. The still ball overlaps the zone,
    // but neither has a rigidbody. Each pair lacks one of the two things a message needs.
    MakeMover(5);
    player.StepFrames(3, kStep);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, PartsOfOneBodyDoNotTriggerEachOther)
{
    auto& body = MakeMover(0);
    // The sensor hangs under the mover, so the mover's rigidbody owns both colliders. They overlap
    // at the origin and one is a trigger, yet the probe must stay silent.
    auto& sensor = AddPlaced<SphereCollider>("sensor", {}, &body.transform());
    sensor.SetIsTrigger(true);
    player.StepFrames(2, kStep);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, DisablingOrDestroyingInsideExits)
{
    auto& zone = MakeZone();
    auto& mover = MakeMover(0);
    player.Step(kStep);
    ASSERT_EQ(journal.size(), 2u);

    journal.clear();
    // The exits are expected from this call itself, with no step in between. The step that follows
    // must not send them again.
    mover.SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string> { "zone exit mover", "mover exit zone" }));
    player.Step(kStep);
    EXPECT_EQ(journal.size(), 2u) << "a disabled collider is out of every trigger";

    journal.clear();
    mover.SetEnabled(true);
    player.Step(kStep);
    EXPECT_EQ(journal, (std::vector<std::string> { "zone enter mover", "mover enter zone" }));

    journal.clear();
    // Immediate destruction also sends both exits at once, and the probe on the dying zone still
    // hears its own.
    engine::Object::DestroyImmediate(zone.gameObject());
    EXPECT_EQ(journal, (std::vector<std::string> { "zone exit mover", "mover exit zone" }));
}

TEST_F(TriggerTest, RigidbodyOnAParentHearsItsChildsTriggers)
{
    MakeZone();
    GameObject& body = GameObject::Create("body");
    body.AddComponent<Rigidbody>();
    body.AddComponent<TriggerProbe>();
    body.transform().SetPosition({ 0, 0, 0 });
    // The foot has the collider but no probe, and the body has the probe but no collider. The zone
    // is told of the collider's object, "foot", while the other message goes to the object that
    // holds the rigidbody.
    AddPlaced<SphereCollider>("foot", {}, &body.transform());
    player.Step(kStep);
    EXPECT_EQ(journal, (std::vector<std::string> { "zone enter foot", "body enter zone" }));
}

TEST(TriggerPlayers, EachNewPlayerChecksTriggers)
{
    std::vector<std::string> journal;
    g_journal = &journal;
    for (int round = 0; round < 2; ++round) {
        // The player lives for one round, so its scene is unloaded at the closing brace while
        // g_journal is still set. Only the zone has a probe, which gives one enter and one exit
        // per round.
        Player player;
        auto& zone = AddPlaced<BoxCollider>("zone");
        zone.SetIsTrigger(true);
        zone.gameObject().AddComponent<TriggerProbe>();
        auto& ball = AddPlaced<SphereCollider>("ball", { { 0.5f, 0, 0 } });
        ball.gameObject().AddComponent<Rigidbody>();
        player.Step(kStep);
    }
    g_journal = nullptr;
    // Unloading the scene destroys the ball inside the zone: that is an exit too.
    EXPECT_EQ(journal,
        (std::vector<std::string> { "zone enter ball", "zone exit ball", "zone enter ball", "zone exit ball" }));
}

} // namespace
