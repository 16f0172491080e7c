/*
 * Runs game objects through frames with a Player and compares the exact sequence of lifecycle
 * messages their behaviours receive. A test behaviour appends each message to a journal owned by
 * the running fixture and reached through one file-level pointer. Most tests build a small
 * hierarchy, clear the journal once the setup messages are in, make one change and then compare
 * the whole list, so a missing, doubled or misplaced call fails. Others check weak references
 * after destruction, delayed destruction, exceptions thrown by a message and component lookup.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Player;
using engine::Ref;

// Set only while a LifecycleTest fixture is alive. Probes find the journal through it, so adding
// one takes nothing but a label.
std::vector<std::string>* g_journal = nullptr;

// Records every message it receives as "<name>.<message>"; hooks let a test act inside a message.
class Probe : public Behaviour {
public:
    // The label is the prefix of this probe's journal entries, so probes in one test need distinct
    // labels to be told apart.
    explicit Probe(std::string label = "probe")
        : label(std::move(label))
    {
    }
    std::string label;
    // Hooks are run by Record after the message is written down, so whatever a hook triggers
    // appears later in the journal than the message that caused it.
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* message, const std::function<void(Probe&)>& hook = nullptr)
    {
        // Without a live fixture the message is dropped, but the hook below still runs.
        if (g_journal)
            g_journal->push_back(label + "." + message);
        if (hook)
            hook(*this);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { g_journal = &journal; }
    // This body runs before the members are destroyed, so a message sent while player is torn down
    // finds a null pointer and is not written to a dying journal.
    ~LifecycleTest() override { g_journal = nullptr; }

    Probe& AddProbe(GameObject& object, std::string label)
    {
        return object.AddComponent<Probe>(std::move(label));
    }

    // Declared before player, so it is constructed first and destroyed last.
    std::vector<std::string> journal;
    Player player;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, MessagesArriveInLifecycleOrder)
{
    // Start appears once although two frames run, and switching the object back on repeats
    // OnEnable but not Awake. No frame follows the reactivation, so the OnDisable caused by
    // destruction comes directly after OnEnable.
    auto& object = GameObject::Create("object");
    AddProbe(object, "a");
    player.Step(0.016f);
    player.Step(0.016f);
    object.SetActive(false);
    object.SetActive(true);
    GameObject::DestroyImmediate(object);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                           "a.LateUpdate", "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated)
{
    auto& object = GameObject::Create("object");
    // Must come before the probe is added: on an active object AddComponent delivers Awake and
    // OnEnable at once.
    object.SetActive(false);
    auto& probe = AddProbe(object, "a");
    player.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    // Disabling the probe before its object is activated separates the two messages: activation
    // alone gives Awake, and OnEnable waits for SetEnabled(true).
    probe.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake"})); // Awake even when the behaviour is disabled
    probe.SetEnabled(true);
    player.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildren)
{
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.transform());
    AddProbe(parent, "p");
    AddProbe(child, "c");
    // Drops the Awake and OnEnable entries that adding the probes has already produced.
    journal.clear();
    parent.SetActive(false);
    // The child's own flag stays true while an inactive ancestor makes it inactive in the
    // hierarchy.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    journal.clear();
    // Once detached, the child depends on its own flag alone, which is still true, so OnEnable
    // arrives immediately without a frame.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"c.OnEnable"}));
}

TEST_F(LifecycleTest, ATreeIsActivatedAndDestroyedParentsFirst)
{
    auto& parent = GameObject::Create("parent");
    // With the parent inactive from the start, both probes hold back Awake until the whole tree is
    // switched on in one call.
    parent.SetActive(false);
    auto& child = GameObject::Create("child", &parent.transform());
    AddProbe(parent, "p");
    AddProbe(child, "c");
    parent.SetActive(true);
    // Activation finishes one object before going to the next: the parent gets both Awake and
    // OnEnable before the child gets either.
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    journal.clear();
    // Refers to the child, although only the parent is destroyed, to show that destruction takes
    // the subtree with it.
    const Ref<GameObject> childRef(&child);
    GameObject::Destroy(parent); // at the end of the frame, after its messages
    player.Step(0.016f);
    EXPECT_FALSE(childRef);
    // Within a frame each message goes to both probes before the next message begins. Destruction
    // works the same way: the whole tree is disabled before the first OnDestroy.
    EXPECT_EQ(journal, (Journal{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                           "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ChangesDuringUpdateTakeEffectWithoutMissedOrDoubledCalls)
{
    auto& first = GameObject::Create("first");
    auto& second = GameObject::Create("second");
    auto& third = GameObject::Create("third");
    auto& a = AddProbe(first, "a");
    AddProbe(second, "b");
    AddProbe(third, "c");
    // Uses up the Start messages, so the next frame's journal holds only updates and the effects
    // of the hook.
    player.Step(0.016f);
    journal.clear();

    Ref<GameObject> thirdRef(third);
    // The hook stays installed and runs again in the last frame. The flag keeps it from repeating
    // its changes then, when third no longer exists.
    bool done = false;
    a.onUpdate = [&](Probe&) {
        if (done)
            return;
        done = true;
        second.SetActive(false);            // b is not called after it is disabled
        GameObject::DestroyImmediate(third); // c is gone before its turn
        auto& late = GameObject::Create("late");
        AddProbe(late, "d");                // d waits for the next frame's Start
    };
    player.Step(0.016f);
    EXPECT_FALSE(thirdRef);
    // Everything between a.Update and a.LateUpdate happened inside the hook. The entries d.Awake
    // and d.OnEnable come from AddProbe itself, yet d gets neither Update nor LateUpdate in this
    // frame.
    EXPECT_EQ(journal, (Journal{"a.Update", "b.OnDisable", "c.OnDisable", "c.OnDestroy", "d.Awake", "d.OnEnable",
                           "a.LateUpdate"}));
    journal.clear();
    player.Step(0.016f);
    // Start for d comes before the first Update of the frame, and b stays silent because its
    // object is still inactive.
    EXPECT_EQ(journal, (Journal{"d.Start", "a.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame)
{
    auto& object = GameObject::Create("object");
    auto& probe = AddProbe(object, "a");
    Ref<Probe> ref(probe);
    player.Step(0.016f);
    journal.clear();
    // The object requests its own destruction from inside its own message. LateUpdate still
    // arrives afterwards, so the behaviour stays valid for the rest of the frame.
    probe.onUpdate = [](Probe& self) { GameObject::Destroy(self.gameObject()); };
    player.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime)
{
    Ref<GameObject> ref(GameObject::Create("object"));
    GameObject::Destroy(ref.get(), 0.5f);
    // Four frames of 0.1 reach 0.4, short of the 0.5 delay, and two more reach 0.6. Checking on
    // either side of the limit keeps rounding in the summed float steps from deciding the result.
    player.StepFrames(4, 0.1f);
    EXPECT_TRUE(ref);
    player.StepFrames(2, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ExceptionInAMessageIsLoggedAndOtherBehavioursRun)
{
    engine::LogCapture log;
    auto& a = AddProbe(GameObject::Create("a"), "a");
    AddProbe(GameObject::Create("b"), "b");
    // Thrown from a, which is created first, so b has its turn only if the exception is caught for
    // each behaviour and not around the whole loop.
    a.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    player.Step(0.016f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.Update"), journal.end());
}

TEST_F(LifecycleTest, RefTestsFalseAfterDestructionOfObjectOrComponent)
{
    auto& object = GameObject::Create("object");
    auto& probe = AddProbe(object, "a");
    Ref<GameObject> objectRef(object);
    Ref<Behaviour> behaviourRef(probe);
    // As gives a typed reference to the same component, so it has to turn false together with the
    // one it came from.
    Ref<Probe> probeRef = behaviourRef.As<Probe>();
    ASSERT_TRUE(probeRef);
    // Destroys the component only; the object and references to it stay valid until the second
    // call below.
    GameObject::DestroyImmediate(probe);
    EXPECT_FALSE(behaviourRef);
    EXPECT_FALSE(probeRef);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    GameObject::DestroyImmediate(object);
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(objectRef == nullptr);
}

TEST_F(LifecycleTest, ComponentQueriesFollowTheHierarchy)
{
    auto& root = GameObject::Create("root");
    auto& middle = GameObject::Create("middle", &root.transform());
    auto& leaf = GameObject::Create("leaf", &middle.transform());
    auto& inactive = GameObject::Create("inactive", &root.transform());
    auto& leafProbe = AddProbe(leaf, "leaf");
    auto& hidden = AddProbe(inactive, "hidden");
    inactive.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &leafProbe);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    // The inactive filter also covers the object the search starts from, so its own probe is found
    // only when inactive ones are asked for.
    EXPECT_EQ(inactive.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(inactive.GetComponentInChildren<Probe>(true), &hidden);
    // The upward search starts at the object itself, not at its parent.
    EXPECT_EQ(leaf.transform().GetComponentInParent<Probe>(), &leafProbe);
    // Added only now because searches in children include the starting object: an earlier root
    // probe would be the first match and raise both counts above.
    auto& rootProbe = AddProbe(root, "root");
    EXPECT_EQ(middle.GetComponentInParent<Probe>(), &rootProbe);
    // Transform lookup takes a path relative to the transform, and a bare name matches direct
    // children only, so "leaf" alone is not found from root.
    EXPECT_EQ(root.transform().Find("middle/leaf"), &leaf.transform());
    EXPECT_EQ(root.transform().Find("leaf"), nullptr);
    // The global lookup finds a bare name at any depth, also accepts a path from the root, and
    // passes over inactive objects.
    EXPECT_EQ(GameObject::Find("leaf"), &leaf);
    EXPECT_EQ(GameObject::Find("inactive"), nullptr);
    EXPECT_EQ(GameObject::Find("root/middle/leaf"), &leaf);
}

} // namespace
