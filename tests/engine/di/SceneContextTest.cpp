/*
 * Checks that the container hands a behaviour its services before Awake runs, and that a scene's
 * context starts, ticks and disposes the objects bound in it. The probe classes write to the
 * static Journal, because the container and the engine make and call them; a test then compares
 * the whole list, which proves the order as well as the calls. Some tests go through a
 * SceneContext with a lambda installer, others use a bare Container and do not step the player.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/loop/Player.h"

#include "tests/engine/di/Journal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Behaviour;
using engine::Container;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Player;
using engine::Ref;
using engine::ResolveError;
using engine::SceneContext;
using engine::test::Journal;
using Entries = Journal::Entries;

struct Settings {
    std::string greeting = "hello";
};

// Records what it saw of its dependency when the engine woke it.
class Needy : public Behaviour {
public:
    void Construct(Settings& settings) { m_settings = &settings; }
    // Accepts a missing dependency and writes (none), since a component added straight to a scene
    // object wakes before injection.
    void Awake() override { Journal::Note("Needy.Awake " + (m_settings ? m_settings->greeting : std::string("(none)"))); }
    Settings* settings() const { return m_settings; }

private:
    Settings* m_settings = nullptr;
};

// A product made from a prefab by a factory: the parameters arrive in Init, before Awake.
class Enemy : public Behaviour {
public:
    void Construct(Settings& settings) { m_settings = &settings; }
    void Init(std::string kind, int level)
    {
        m_kind = std::move(kind);
        m_level = level;
    }
    // Reads m_settings without a check, so Construct must have run by now. With Init("orc", 3) the
    // entry is "Enemy.Awake orc 3 hello".
    void Awake() override { Journal::Note("Enemy.Awake " + m_kind + " " + std::to_string(m_level) + " " + m_settings->greeting); }

private:
    Settings* m_settings = nullptr;
    std::string m_kind;
    int m_level = 0;
};

// Records its lifecycle calls under a label given by the test.
template<int N>
class Ticker : public engine::IInitializable, public engine::ITickable, public engine::ILateTickable,
               public engine::IDisposable {
public:
    // Static because the container makes the Ticker and a test has no instance to label. N makes
    // separate types that can be bound side by side, each with its own label. The value outlives a
    // test, so one that uses a Ticker sets it first.
    static inline std::string label;
    void Initialize() override { Journal::Note(label + ".Initialize"); }
    void Tick() override { Journal::Note(label + ".Tick"); }
    void LateTick() override { Journal::Note(label + ".LateTick"); }
    void Dispose() override { Journal::Note(label + ".Dispose"); }
};

class UpdateProbe : public Behaviour {
public:
    void Update() override { Journal::Note("Update"); }
    void LateUpdate() override { Journal::Note("LateUpdate"); }
};

// An installer made of a function, so that each test states its bindings in place.
class LambdaInstaller final : public engine::Installer {
public:
    explicit LambdaInstaller(std::function<void(Container&)> install)
        : m_install(std::move(install))
    {
    }
    void InstallBindings(Container& container) override { m_install(container); }

private:
    std::function<void(Container&)> m_install;
};

std::unique_ptr<LambdaInstaller> Installing(std::function<void(Container&)> install)
{
    return std::make_unique<LambdaInstaller>(std::move(install));
}

class SceneContextTest : public ::testing::Test {
protected:
    // A prefab root holding a Needy on a child, so that injection has to walk the tree.
    GameObject& MakeNeedyPrefab()
    {
        // A prefab's components do not wake when added, so the journal holds no entry from the
        // prefab's own Needy, just from clones.
        GameObject& root = GameObject::CreatePrefab("NeedyPrefab");
        GameObject& child = GameObject::Create("child", &root.transform());
        child.AddComponent<Needy>();
        return root;
    }

    // Members are destroyed in reverse order, so the player goes first and whatever its teardown
    // notes or logs still finds the journal and the log in place.
    Journal journal;
    LogCapture log;
    Player player;
};

// The initialise steps run while SetContext starts the container, the rest in the single Step: the
// ticks before Update, the late ticks after LateUpdate.
TEST_F(SceneContextTest, TicksFollowBindingOrderAroundTheUpdates)
{
    Ticker<1>::label = "first";
    Ticker<2>::label = "second";
    Ticker<3>::label = "third";
    GameObject::Create("probe").AddComponent<UpdateProbe>();
    player.scenes().GetActiveScene().SetContext(std::make_unique<SceneContext>(Installing([](Container& c) {
        c.BindInterfacesAndSelfTo<Ticker<1>>();
        c.BindInterfacesAndSelfTo<Ticker<2>>();
        c.BindInterfacesAndSelfTo<Ticker<3>>();
        // Resolved in reverse before the container starts: the lists still follow the bindings.
        c.Resolve<Ticker<3>>();
        c.Resolve<Ticker<2>>();
    })));
    player.Step(0.016f);
    EXPECT_EQ(journal.entries,
        (Entries {"first.Initialize", "second.Initialize", "third.Initialize", "first.Tick", "second.Tick",
            "third.Tick", "Update", "LateUpdate", "first.LateTick", "second.LateTick", "third.LateTick"}));
}

TEST_F(SceneContextTest, TheScenesOwnObjectsAreInjectedOnceBeforeTheContainerStarts)
{
    // A host bound from the scene, and an object that an installer makes: each gets its services
    // once, the host before any initialise step runs.
    auto& host = GameObject::Create("host").AddComponent<Needy>();
    Needy* made = nullptr;
    Ticker<1>::label = "started";
    // The installer runs within the SceneContext's constructor, so made is set when SetContext
    // returns. By then the host is injected and the container started as well, without a Step.
    player.scenes().GetActiveScene().SetContext(std::make_unique<SceneContext>(Installing([&](Container& c) {
        c.Bind<Settings>();
        c.Bind<Needy>().FromComponentOn(&host.gameObject());
        c.BindInterfacesAndSelfTo<Ticker<1>>();
        made = &c.InstantiateComponentOnNewGameObject<Needy>();
    })));
    ASSERT_NE(host.settings(), nullptr);
    EXPECT_EQ(host.settings()->greeting, "hello");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->settings(), nullptr);
    // The host woke before its services came, as a scene object does; the made one after them.
    EXPECT_EQ(journal.entries, (Entries {"Needy.Awake (none)", "Needy.Awake hello", "started.Initialize"}));
}

TEST_F(SceneContextTest, PrefabInstanceIsInjectedBeforeAwake)
{
    GameObject& prefab = MakeNeedyPrefab();
    Container container;
    container.Bind<Settings>();
    // No binding names Needy here, so its type is registered by hand; that is how the container
    // knows to call Construct on the one it meets in the clone.
    container.RegisterInjectable<Needy>();

    GameObject& instance = container.InstantiatePrefab(prefab);
    EXPECT_TRUE(instance.activeSelf());
    EXPECT_EQ(journal.entries, Entries {"Needy.Awake hello"});
    EXPECT_EQ(instance.GetComponentInChildren<Needy>()->settings(), &container.Resolve<Settings>());
    // The prefab itself is untouched.
    EXPECT_EQ(prefab.GetComponentInChildren<Needy>(true)->settings(), nullptr);
}

TEST_F(SceneContextTest, InactivePrefabStaysInactiveButInjected)
{
    GameObject& prefab = MakeNeedyPrefab();
    prefab.SetActive(false);
    Container container;
    container.Bind<Settings>();
    container.RegisterInjectable<Needy>();

    GameObject& instance = container.InstantiatePrefab(prefab);
    EXPECT_FALSE(instance.activeSelf());
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_NE(instance.GetComponentInChildren<Needy>(true)->settings(), nullptr);
}

TEST_F(SceneContextTest, FailedInjectionLeavesNoInstance)
{
    GameObject& prefab = MakeNeedyPrefab();
    Container container;
    // Settings is left unbound, so Needy's Construct cannot be given its argument and the whole
    // instantiation throws.
    container.RegisterInjectable<Needy>();

    EXPECT_THROW(container.InstantiatePrefab(prefab), ResolveError);
    // Zero shows both that the half-made clone was removed and that the prefab itself is no root
    // of the scene.
    EXPECT_EQ(player.scenes().GetActiveScene().rootCount(), 0u);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(SceneContextTest, ComponentFromNewPrefabIsOneSceneObject)
{
    GameObject& prefab = MakeNeedyPrefab();
    Container container;
    container.Bind<Settings>();
    // Two resolves give one clone, so Awake is noted once. This binding also makes Needy
    // injectable, with no RegisterInjectable call.
    container.Bind<Needy>().FromComponentInNewPrefab(prefab);

    Needy& needy = container.Resolve<Needy>();
    EXPECT_EQ(&container.Resolve<Needy>(), &needy);
    EXPECT_EQ(needy.transform().root().gameObject().name(), "NeedyPrefab (Clone)");
    EXPECT_EQ(journal.entries, Entries {"Needy.Awake hello"});
}

TEST_F(SceneContextTest, NewComponentOnNewGameObjectIsNamedAfterItsClass)
{
    Container container;
    container.Bind<Settings>();
    container.Bind<Needy>().FromNewComponentOnNewGameObject();

    Needy& needy = container.Resolve<Needy>();
    EXPECT_EQ(needy.gameObject().name(), "Needy");
    EXPECT_TRUE(needy.gameObject().activeInHierarchy());
    EXPECT_EQ(journal.entries, Entries {"Needy.Awake hello"});

    // Held as a Ref: once the scene destroys it, resolving is an error, not a dangling reference.
    GameObject::DestroyImmediate(needy.gameObject());
    EXPECT_THROW(container.Resolve<Needy>(), ResolveError);
    EXPECT_TRUE(log.Contains(LogType::Error, "Needy was destroyed"));
}

TEST_F(SceneContextTest, ComponentOnAGameObjectOfTheScene)
{
    GameObject& host = GameObject::Create("host");
    Needy& existing = host.AddComponent<Needy>();
    GameObject& empty = GameObject::Create("empty");
    Container container;
    container.Bind<Needy>().FromComponentOn(host);
    // The id keeps this binding apart from the plain one of the same type. Binding to an object
    // with no Needy is accepted; the lookup fails at Resolve, so that is the call expected to
    // throw.
    container.Bind<Needy>().WithId("elsewhere").FromComponentOn(empty);

    EXPECT_EQ(&container.Resolve<Needy>(), &existing);
    EXPECT_THROW(container.Resolve<Needy>("elsewhere"), ResolveError);
    // The text includes the namespace as the GCC and Clang demangler spells it, so moving Needy
    // out of the anonymous namespace changes the expected message.
    EXPECT_TRUE(log.Contains(LogType::Error, "no (anonymous namespace)::Needy on game object 'empty'"));
}

TEST_F(SceneContextTest, FactoryMakesPrefabProductsWithParametersBeforeAwake)
{
    GameObject& prefab = GameObject::CreatePrefab("EnemyPrefab");
    prefab.AddComponent<Enemy>();
    Container container;
    container.Bind<Settings>();
    container.BindFactory<Enemy, std::string, int>().FromComponentInNewPrefab(prefab);

    auto& factory = container.Resolve<engine::Factory<Enemy, std::string, int>>();
    // Create clones the prefab, runs both Construct and Init on the clone and then wakes it, so
    // orc and elf are separate objects with their own kind and level.
    Enemy& orc = factory.Create("orc", 3);
    Enemy& elf = factory.Create("elf", 5);
    EXPECT_NE(&orc, &elf);
    EXPECT_EQ(journal.entries, (Entries {"Enemy.Awake orc 3 hello", "Enemy.Awake elf 5 hello"}));
}

// A product whose parameter goes to its constructor instead of an Init; the Settings still come
// through Construct, between construction and Awake.
class Pilot : public Behaviour {
public:
    explicit Pilot(int rank)
        : m_rank(rank)
    {
    }
    Pilot(const Pilot&) = default;
    void Construct(Settings& settings) { m_greeting = settings.greeting; }
    void Awake() override { Journal::Note("Pilot.Awake " + std::to_string(m_rank) + " " + m_greeting); }

private:
    int m_rank;
    std::string m_greeting;
};

TEST_F(SceneContextTest, FactoryMakesComponentsOnNewGameObjects)
{
    Container container;
    container.Bind<Settings>();
    // With no source named, the product is added to a new game object that takes its class name.
    // The 4 reaches the constructor, Construct adds the greeting, then Awake writes the entry.
    container.BindFactory<Pilot, int>();

    Pilot& pilot = container.Resolve<engine::Factory<Pilot, int>>().Create(4);
    EXPECT_EQ(pilot.gameObject().name(), "Pilot");
    EXPECT_EQ(journal.entries, Entries {"Pilot.Awake 4 hello"});
}

TEST_F(SceneContextTest, FailingInstallerIsLoggedAndTheNextOneRuns)
{
    // The first installer resolves before anything is bound and throws. The context logs that
    // under the installer's class name and goes on, so the second one's binding is there once the
    // constructor returns.
    SceneContext context(Installing([](Container& c) { c.Resolve<Settings>(); }),
        Installing([](Container& c) { c.Bind<Settings>(); }));
    EXPECT_TRUE(context.container().HasBinding<Settings>());
    EXPECT_TRUE(log.Contains(LogType::Error, "LambdaInstaller.InstallBindings threw: no binding for"));
}

TEST_F(SceneContextTest, SceneLoadDisposesTheOldContextAndBuildsTheNew)
{
    Ticker<1>::label = "menu";
    Ticker<2>::label = "world";
    auto& scenes = player.scenes();
    const int menu = scenes.AddBuildScene("menu", [](engine::Scene& scene) {
        scene.SetContext(std::make_unique<SceneContext>(Installing([](Container& c) {
            c.BindInterfacesAndSelfTo<Ticker<1>>();
        })));
    });
    // A borrowed installer works as well as an owned one.
    LambdaInstaller worldInstaller([](Container& c) { c.BindInterfacesAndSelfTo<Ticker<2>>(); });
    // Captured by reference, and the builder does not run until the Step after LoadScene, so
    // worldInstaller must live until then.
    const int world = scenes.AddBuildScene("world", [&worldInstaller](engine::Scene& scene) {
        scene.SetContext(std::make_unique<SceneContext>(worldInstaller));
    });

    scenes.LoadScene(menu);
    player.Step(0.016f);
    EXPECT_EQ(journal.entries, Entries {"menu.Initialize"});
    journal.entries.clear();

    player.Step(0.016f);
    scenes.LoadScene(world);
    player.Step(0.016f);
    // The first pair is the Step before LoadScene. The second shows that the old scene still gets
    // its full frame in the Step that loads, then is disposed before the new context starts. The
    // new context first ticks in the Step after that.
    EXPECT_EQ(journal.entries, (Entries {"menu.Tick", "menu.LateTick", "menu.Tick", "menu.LateTick", "menu.Dispose",
                           "world.Initialize"}));
    journal.entries.clear();

    player.Step(0.016f);
    EXPECT_EQ(journal.entries, (Entries {"world.Tick", "world.LateTick"}));
}

} // namespace
