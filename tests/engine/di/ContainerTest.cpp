/*
 * Tests the dependency injection container from binding to teardown: which object a resolve
 * returns, when it is made, who frees it and what is reported on failure. Small types declared
 * beside the tests receive their dependencies through a Construct method, and some note their
 * calls in a journal that the fixture holds. Lifecycle tests compare that journal with an expected
 * sequence, while error tests check the exception text, the captured log or both. The later tests
 * cover lifecycle lists and factories that combine injected services with parameters given at run
 * time.
 */
#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include "tests/engine/di/Journal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Container;
using engine::Id;
using engine::Lazy;
using engine::LogCapture;
using engine::LogType;
using engine::ResolveError;
using engine::test::Journal;
using Entries = Journal::Entries;

// Records its construction, disposal and destruction under its label.
template<int N>
struct Service : engine::IDisposable {
    // N indexes this array, so only 0 to 2 are valid. Each N is a separate type, which lets the
    // container hold the three services as separate bindings.
    static constexpr const char* kLabels[] = {"A", "B", "C"};
    Service() { Journal::Note(std::string(kLabels[N]) + "()"); }
    ~Service() override { Journal::Note(std::string("~") + kLabels[N]); }
    void Dispose() override { Journal::Note(std::string(kLabels[N]) + ".Dispose"); }
};
using ServiceA = Service<0>;
using ServiceB = Service<1>;
using ServiceC = Service<2>;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct ILogger {
    virtual ~ILogger() = default;
    virtual int Count() const = 0;
};

// Two interfaces and a lifecycle one, so that each contract sits at its own offset.
struct Multi : IGreeter, ILogger, engine::IInitializable {
    std::string Greet() const override { return "hi"; }
    // Returns how often Initialize ran, so a caller holding only an ILogger can see that the
    // initialized object is the same one.
    int Count() const override { return initialized; }
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

struct Plain {
    // Later expectations build on this 7: 7 * 2 = 14, 1 + 7 = 8 and 3 * 7 = 21.
    int value = 7;
};

class ContainerTest : public ::testing::Test {
protected:
    Journal journal;
    LogCapture log;
};

TEST_F(ContainerTest, SingleIsMadeOnceAtFirstResolve)
{
    Container container;
    container.Bind<ServiceA>().AsSingle();
    container.Initialize();
    // Bound as itself only, ServiceA is not in the dispose list, so Initialize leaves it lazy.
    EXPECT_TRUE(journal.entries.empty());

    ServiceA& first = container.Resolve<ServiceA>();
    ServiceA& second = container.Resolve<ServiceA>();
    EXPECT_EQ(&first, &second);
    // A single entry for two resolves shows that the second one reused the object.
    EXPECT_EQ(journal.entries, Entries {"A()"});
}

TEST_F(ContainerTest, NonLazySingleIsMadeAtInitialize)
{
    Container container;
    // NonLazy moves construction forward to Initialize, not to the binding call, so the journal is
    // still empty on the next line.
    container.Bind<ServiceA>().AsSingle().NonLazy();
    EXPECT_TRUE(journal.entries.empty());
    container.Initialize();
    EXPECT_EQ(journal.entries, Entries {"A()"});
}

TEST_F(ContainerTest, DisposesInReverseBindingOrderThenFreesNewestFirst)
{
    {
        // Initialize is never called here: leaving this block destroys the container, and that
        // alone disposes and frees the services.
        Container container;
        container.BindInterfacesAndSelfTo<ServiceA>();
        container.BindInterfacesAndSelfTo<ServiceB>();
        container.BindInterfacesAndSelfTo<ServiceC>();
        // Made in the order C, A, B; disposal still follows the binding order.
        container.Resolve<ServiceC>();
        container.Resolve<ServiceA>();
        container.Resolve<ServiceB>();
        // Removes the constructor entries so that only the teardown is compared.
        journal.entries.clear();
    }
    // Two orders are at work. Bound as A, B, C, the services are disposed as C, B, A; made as C,
    // A, B, they are freed as B, A, C. Every Dispose runs before the first destructor, so a
    // service can still use another one while disposing.
    EXPECT_EQ(journal.entries, (Entries {"C.Dispose", "B.Dispose", "A.Dispose", "~B", "~A", "~C"}));
}

TEST_F(ContainerTest, InstanceIsDisposedButNotFreed)
{
    // Declared outside the block so that it outlives the container that refers to it.
    ServiceA outside;
    {
        Container container;
        container.BindInterfacesAndSelfTo<ServiceA>().FromInstance(outside);
        container.Initialize();
        EXPECT_EQ(&container.Resolve<ServiceA>(), &outside);
    }
    // A "~A" entry here would mean that the container had destroyed an object it does not own; the
    // local itself is destroyed only after this check.
    EXPECT_EQ(journal.entries, (Entries {"A()", "A.Dispose"}));
}

TEST_F(ContainerTest, TransientMakesANewObjectEachTime)
{
    Container container;
    container.Bind<Plain>().AsTransient();
    // Even a transient comes back as a reference, so the caller does not take ownership of it.
    Plain& first = container.Resolve<Plain>();
    Plain& second = container.Resolve<Plain>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.value, 7);
}

TEST_F(ContainerTest, ToBindsAnInterfaceToAClass)
{
    struct English : IGreeter {
        std::string Greet() const override { return "hello"; }
    };
    Container container;
    container.Bind<IGreeter>().To<English>();
    EXPECT_EQ(container.Resolve<IGreeter>().Greet(), "hello");
    // Only the interface becomes resolvable; the class named in To does not get a binding of its
    // own.
    EXPECT_FALSE(container.HasBinding<English>());
}

TEST_F(ContainerTest, InterfacesAndSelfShareOneInstance)
{
    Container container;
    container.BindInterfacesAndSelfTo<Multi, IGreeter, ILogger>();
    container.Initialize();

    Multi& self = container.Resolve<Multi>();
    // Each base of Multi lies at its own address, so the casts are needed to compare the matching
    // subobject. A container that returned an unadjusted pointer would fail here.
    EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&self));
    EXPECT_EQ(&container.Resolve<ILogger>(), static_cast<ILogger*>(&self));
    // IInitializable was added without being listed, and Initialize reached the one instance.
    EXPECT_EQ(container.Resolve<ILogger>().Count(), 1);
    // One binding with several contracts must enter the lifecycle list once, or Initialize would
    // run repeatedly on the same object.
    EXPECT_EQ(container.ResolveAll<engine::IInitializable>().size(), 1u);
}

TEST_F(ContainerTest, InterfacesWithoutSelfHideTheClass)
{
    Container container;
    container.BindInterfacesTo<Multi, IGreeter>();
    EXPECT_TRUE(container.HasBinding<IGreeter>());
    // The lifecycle interface is picked up from the class although only IGreeter was listed.
    EXPECT_TRUE(container.HasBinding<engine::IInitializable>());
    EXPECT_FALSE(container.HasBinding<Multi>());
    // TryResolve answers a missing binding with null where Resolve would throw.
    EXPECT_EQ(container.TryResolve<Multi>(), nullptr);
}

struct Anchor {
    std::string name;
};

struct AnchorUser {
    // Parameters are matched by type and identifier: an Id parameter takes the binding with that
    // name, and a plain reference takes the one bound without a name.
    void Construct(Id<Anchor, "north"> north, Anchor& unnamed, Id<Anchor, "south"> south)
    {
        names = north->name + "," + unnamed.name + "," + south.get().name;
    }
    std::string names;
};

TEST_F(ContainerTest, IdsSelectBindingsOfOneType)
{
    // Declared before the container, so they are destroyed after it; the container refers to these
    // objects and does not copy them.
    Anchor north {"N"}, south {"S"}, plain {"P"};
    Container container;
    container.BindInstance(north).WithId("north");
    container.BindInstance(south).WithId("south");
    container.BindInstance(plain);
    container.Bind<AnchorUser>();

    EXPECT_EQ(container.Resolve<Anchor>("south").name, "S");
    EXPECT_EQ(container.Resolve<Anchor>().name, "P");
    EXPECT_EQ(container.Resolve<AnchorUser>().names, "N,P,S");
    EXPECT_FALSE(container.HasBinding<Anchor>("west"));
}

TEST_F(ContainerTest, NoIdFindsNoneOfTheIdentifiedBindings)
{
    Anchor north {"N"};
    Container container;
    container.BindInstance(north).WithId("north");
    // Asking without an identifier does not fall back to a named binding, even when that is the
    // only one of its type.
    EXPECT_EQ(container.TryResolve<Anchor>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<Anchor>().empty());
}

TEST_F(ContainerTest, DuplicateBindingsAreListedButAmbiguousToResolve)
{
    Anchor first {"1"}, second {"2"};
    Container container;
    container.BindInstance(first).WithId("x");
    container.BindInstance(second).WithId("x");

    auto all = container.ResolveAll<Anchor>("x");
    ASSERT_EQ(all.size(), 2u);
    // ResolveAll returns the bound objects themselves, in binding order.
    EXPECT_EQ(all[0], &first);
    EXPECT_EQ(all[1], &second);
    try {
        // Two bindings share type and identifier, and Resolve refuses to choose between them.
        container.Resolve<Anchor>("x");
        FAIL() << "an ambiguous binding resolved";
    } catch (const ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("2 bindings for (anonymous namespace)::Anchor with id \"x\""),
            std::string::npos)
            << error.what();
    }
}

struct Expensive {
    Expensive() { Journal::Note("Expensive()"); }
    int value = 3;
};

struct LazyHolder {
    // Only stores the handle. Using it here would create the Expensive object during injection and
    // defeat the delay.
    void Construct(Lazy<Expensive> expensive) { m_expensive = expensive; }
    int Use() { return m_expensive->value; }
    Lazy<Expensive> m_expensive;
};

TEST_F(ContainerTest, LazyResolvesOnFirstUseOnly)
{
    Container container;
    container.Bind<Expensive>();
    container.Bind<LazyHolder>();
    LazyHolder& holder = container.Resolve<LazyHolder>();
    // The holder exists at this point, but its dependency has not been constructed yet.
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(holder.Use(), 3);
    EXPECT_EQ(holder.Use(), 3);
    // The second use reads the object made by the first, so the constructor is noted once.
    EXPECT_EQ(journal.entries, Entries {"Expensive()"});
}

struct Missing { };
struct NeedsMissing {
    void Construct(Missing&) { }
};
struct OptionalUser {
    // Pointer parameters mark optional dependencies: a missing binding arrives as null and does
    // not raise an error.
    void Construct(Missing* missing, Plain* plain) { sawMissing = missing != nullptr, sawPlain = plain != nullptr; }
    // Both flags start at the opposite of the expected result, so the test also fails if Construct
    // is never called.
    bool sawMissing = true;
    bool sawPlain = false;
};

TEST_F(ContainerTest, MissingBindingNamesTheTypeAndWhoNeededIt)
{
    Container container;
    container.Bind<NeedsMissing>();
    try {
        container.Resolve<NeedsMissing>();
        FAIL() << "resolved without a binding";
    } catch (const ResolveError& error) {
        const std::string text = error.what();
        // The whole text is compared, including the namespace in the type names, so moving or
        // renaming these types changes the expected string. The type without a binding comes
        // first, then the one being made.
        EXPECT_EQ(text, "no binding for (anonymous namespace)::Missing "
                        "(while making (anonymous namespace)::NeedsMissing)");
        // The error is logged as well as thrown, with the same text.
        EXPECT_TRUE(log.Contains(LogType::Error, text));
    }
    EXPECT_THROW(container.Resolve<Missing>("some id"), ResolveError);
    EXPECT_TRUE(log.Contains(LogType::Error, "no binding for (anonymous namespace)::Missing with id \"some id\""));
}

TEST_F(ContainerTest, PointerParametersAreOptional)
{
    Container container;
    container.Bind<Plain>();
    container.Bind<OptionalUser>();
    OptionalUser& user = container.Resolve<OptionalUser>();
    EXPECT_FALSE(user.sawMissing);
    EXPECT_TRUE(user.sawPlain);
    EXPECT_EQ(container.TryResolve<Missing>(), nullptr);
    // Optional dependencies and TryResolve must stay silent in the log when nothing is bound.
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(ContainerTest, AbstractWithoutSourceIsAnErrorAtResolve)
{
    Container container;
    container.Bind<IGreeter>();
    // Binding an abstract type without a source is accepted; the error appears only when an object
    // is requested.
    EXPECT_THROW(container.Resolve<IGreeter>(), ResolveError);
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot make (anonymous namespace)::IGreeter"));
}

// These three types form a ring in which each Construct needs the next: A needs B, B needs C and C
// needs A. The forward declarations allow references to types defined further down.
struct CycleB;
struct CycleA {
    void Construct(CycleB&) { }
};
struct CycleC;
struct CycleB {
    void Construct(CycleC&) { }
};
struct CycleC {
    void Construct(CycleA&) { }
};

TEST_F(ContainerTest, CircularDependencyNamesTheChain)
{
    Container container;
    container.Bind<CycleA>();
    container.Bind<CycleB>();
    container.Bind<CycleC>();
    try {
        container.Resolve<CycleA>();
        FAIL() << "a cycle resolved";
    } catch (const ResolveError& error) {
        // The chain starts at the requested type and ends with the same type, so the message shows
        // where the ring closes.
        EXPECT_STREQ(error.what(),
            "circular dependency: (anonymous namespace)::CycleA -> (anonymous namespace)::CycleB -> "
            "(anonymous namespace)::CycleC -> (anonymous namespace)::CycleA");
    }
    // The failed attempt left nothing half-made behind: the chain still fails the same way.
    EXPECT_THROW(container.Resolve<CycleB>(), ResolveError);
}

struct LazyCycleB;
struct LazyCycleA {
    // Taking the handle instead of a reference lets this object be completed before the other one
    // exists.
    void Construct(Lazy<LazyCycleB> other) { b = other; }
    Lazy<LazyCycleB> b;
};
struct LazyCycleB {
    void Construct(LazyCycleA& other) { a = &other; }
    LazyCycleA* a = nullptr;
};

TEST_F(ContainerTest, LazyBreaksACycle)
{
    Container container;
    container.Bind<LazyCycleA>();
    container.Bind<LazyCycleB>();
    LazyCycleA& a = container.Resolve<LazyCycleA>();
    // Using b creates LazyCycleB now. Its Construct asks for LazyCycleA, which is already
    // finished, and gets the same instance, so the pointer leads back to a.
    EXPECT_EQ(a.b->a, &a);
}

struct Configured {
    // Needs a value to be constructed, which the binding's method supplies.
    explicit Configured(int v)
        : value(v)
    {
    }
    int value;
};

TEST_F(ContainerTest, MethodSourcesGetTheContainer)
{
    Plain shared;
    Container container;
    // This form returns a reference to an object owned elsewhere, while FromMethod below hands
    // over a unique_ptr.
    container.Bind<Plain>().FromMethodRef([&](Container&) -> Plain& { return shared; });
    container.Bind<Configured>().FromMethod(
        [](Container& c) { return std::make_unique<Configured>(c.Resolve<Plain>().value * 2); });
    // A method that returns null counts as a failed resolve and throws, so callers of Resolve
    // never get a null object from it. The identifier keeps this binding apart from the working
    // one.
    container.Bind<Configured>().WithId("null").FromMethod([](Container&) { return nullptr; });

    EXPECT_EQ(&container.Resolve<Plain>(), &shared);
    // The method resolves Plain through the container it is given, gets the shared object with 7
    // and doubles it to 14.
    EXPECT_EQ(container.Resolve<Configured>().value, 14);
    EXPECT_THROW(container.Resolve<Configured>("null"), ResolveError);
}

struct Failing : engine::IInitializable, engine::ITickable {
    void Initialize() override { throw std::runtime_error("init broke"); }
    void Tick() override { throw std::runtime_error("tick broke"); }
};
struct Healthy : engine::IInitializable, engine::ITickable {
    void Initialize() override { Journal::Note("Healthy.Initialize"); }
    void Tick() override { Journal::Note("Healthy.Tick"); }
};

TEST_F(ContainerTest, OneFailingEntryDoesNotStopTheOthers)
{
    Container container;
    // Bound before Healthy, so its exceptions come first and would keep Healthy from running if
    // they ended the pass.
    container.BindInterfacesTo<Failing>();
    container.BindInterfacesTo<Healthy>();
    container.Initialize();
    container.Tick();
    EXPECT_EQ(journal.entries, (Entries {"Healthy.Initialize", "Healthy.Tick"}));
    // The log entry names the phase, the class and the original exception text.
    EXPECT_TRUE(log.Contains(LogType::Error, "Initialize of (anonymous namespace)::Failing threw: init broke"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Tick of (anonymous namespace)::Failing threw: tick broke"));
}

TEST_F(ContainerTest, TransientLifecycleBindingIsLeftOut)
{
    Container container;
    // A transient has no single instance to keep in the lifecycle lists, so the container leaves
    // it out and logs a warning.
    container.BindInterfacesTo<Healthy>().AsTransient();
    container.Initialize();
    container.Tick();
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Healthy is transient"));
}

struct Rocket {
    // Run-time values come in through the constructor, while services from the container arrive
    // through Construct.
    Rocket(std::string n, int f)
        : name(std::move(n))
        , fuel(f)
    {
    }
    void Construct(Plain& plain) { injected = plain.value; }
    std::string name;
    int fuel;
    int injected = 0;
};

using RocketFactory = engine::Factory<Rocket, std::string, int>;

struct RocketUser {
    void Construct(RocketFactory& f) { factory = &f; }
    RocketFactory* factory = nullptr;
};

TEST_F(ContainerTest, FactoryMakesInjectedProductsFromParameters)
{
    Container container;
    container.Bind<Plain>();
    container.BindFactory<Rocket, std::string, int>();
    container.Bind<RocketUser>();

    RocketFactory& factory = *container.Resolve<RocketUser>().factory;
    // The factory is shared: the injected one and the one resolved directly are the same object.
    EXPECT_EQ(&factory, &container.Resolve<RocketFactory>());
    // Products belong to the caller through unique_ptr, unlike objects returned by Resolve.
    std::unique_ptr<Rocket> first = factory.Create("one", 10);
    std::unique_ptr<Rocket> second = factory.Create("two", 20);
    EXPECT_EQ(first->name, "one");
    EXPECT_EQ(second->fuel, 20);
    // The default 0 has become 7, so the factory ran Construct on the product after building it
    // from the parameters.
    EXPECT_EQ(second->injected, 7);
    EXPECT_NE(first.get(), second.get());
}

// A factory class of the game that is its own creator.
struct CountingRocketFactory : RocketFactory {
    // The factory itself is injected, and Create then uses the stored value for every rocket.
    void Construct(Plain& plain) { base = plain.value; }
    std::unique_ptr<Rocket> Create(std::string name, int fuel) override
    {
        // The counter is raised before it is read, so the first rocket is numbered 1.
        return std::make_unique<Rocket>(name + "#" + std::to_string(++made), fuel + base);
    }
    int base = 0;
    int made = 0;
};

// A creator class used through FromFactory.
struct RocketWorkshop {
    void Construct(Plain& plain) { base = plain.value; }
    // Not an override: the class does not derive from the factory type and only offers a Create
    // with matching parameters.
    std::unique_ptr<Rocket> Create(std::string name, int fuel) { return std::make_unique<Rocket>(name, fuel * base); }
    int base = 0;
};

TEST_F(ContainerTest, FactoryCreatorsCanBeCustom)
{
    Container container;
    container.Bind<Plain>();
    container.BindFactory<CountingRocketFactory>();
    // The identifiers are needed because CountingRocketFactory already answers for RocketFactory
    // without one; a second unnamed binding would make that resolve ambiguous.
    container.BindFactory<Rocket, std::string, int>().WithId("method").FromMethod(
        [](Container& c, std::string name, int fuel) {
            return std::make_unique<Rocket>(name + "!", fuel + c.Resolve<Plain>().value);
        });
    container.BindFactory<Rocket, std::string, int>().WithId("workshop").FromFactory<RocketWorkshop>();

    EXPECT_EQ(container.Resolve<CountingRocketFactory>().Create("r", 1)->name, "r#1");
    // The derived class also answers for the Factory it derives from.
    EXPECT_EQ(container.Resolve<RocketFactory>().Create("r", 1)->fuel, 8);
    // Each identifier reaches its own creator: the method appends "!" to the name, and the
    // workshop multiplies the fuel, 3 * 7 = 21.
    EXPECT_EQ(container.Resolve<RocketFactory>("method").Create("m", 1)->name, "m!");
    EXPECT_EQ(container.Resolve<RocketFactory>("workshop").Create("w", 3)->fuel, 21);
}

} // namespace
