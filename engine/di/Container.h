#pragma once

#include "engine/core/GameObject.h"
#include "engine/di/Factory.h"
#include "engine/di/Id.h"
#include "engine/di/Lazy.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/ResolveError.h"
#include "engine/di/detail/Binding.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template<typename Anchor, typename Concrete>
class Binder;
template<typename F, typename FactoryType = typename F::FactoryType>
class FactoryBinder;

// A small typed dependency-injection container; main thread only.
//
// Binding: Bind<T>() and its binder choose the source (FromNew, the default; FromInstance,
// FromMethod, FromMethodRef, FromComponentInNewPrefab, FromComponentOn,
// FromNewComponentOnNewGameObject), an id (WithId) and the scope: AsSingle (the default: one
// instance per binding, made at its first resolution, or at Initialize with NonLazy) or
// AsTransient (a new object at every resolution; the container keeps plain ones until it dies).
// A bound component type defaults to FromNewComponentOnNewGameObject.
//
// Injection: a class opts in with one member `Construct(...)`, called right after the object is
// made. Each parameter is `X&` (X must be bound), `X*` (null when X is unbound), `Lazy<X>`
// (resolved on first use) or `Id<X, "name">` (the binding of X made WithId("name")). The
// container itself can be asked for as `Container&`. Objects without Construct are just made.
//
// Resolution: Resolve<T>(id) returns the object of the one binding of T with that id (no id
// matches only bindings without one). A missing, ambiguous or circular binding throws
// ResolveError and logs the same text. Only installers and app code talk to the container.
class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template<typename T>
    Binder<T, T> Bind();
    // Binds T under each listed interface and under the lifecycle interfaces T implements, all
    // sharing one instance. The "AndSelf" form also binds T itself.
    template<typename T, typename... Interfaces>
    Binder<T, T> BindInterfacesAndSelfTo();
    template<typename T, typename... Interfaces>
    Binder<T, T> BindInterfacesTo();
    // The object is not owned: it must outlive the container (or be an engine object, then a
    // destroyed one is a resolution error).
    template<typename T>
    Binder<T, T> BindInstance(T& instance);
    // Binds Factory<T, P...>; with one type argument that is a factory class (derived from a
    // Factory), binds that class and the Factory it derives from.
    template<typename T, typename... P>
    auto BindFactory();

    template<typename T>
    T& Resolve(std::string_view id = {});
    template<typename T>
    T* TryResolve(std::string_view id = {});
    // The objects of every binding of T with that id, in binding order.
    template<typename T>
    std::vector<T*> ResolveAll(std::string_view id = {});
    template<typename T>
    bool HasBinding(std::string_view id = {}) const;

    // Calls the object's Construct with its resolved dependencies.
    template<typename T>
    void Inject(T& object);
    // Makes a T from the arguments, then injects it; the caller owns it.
    template<typename T, typename... Args>
    std::unique_ptr<T> Instantiate(Args&&... args);

    // Instantiates the prefab inactive, injects every component of the new tree whose class was
    // registered (RegisterInjectable; bound component classes register themselves), then
    // activates the new root when the prefab's root is active, so that Awake and OnEnable see
    // the dependencies. A failed injection destroys the new tree and throws.
    GameObject& InstantiatePrefab(const GameObject& prefab, Transform* parent = nullptr);
    // The same, returning the first T in the new tree (inactive ones included).
    template<typename T>
    T& InstantiatePrefabForComponent(const GameObject& prefab, Transform* parent = nullptr);
    // Adds a T to the object and injects it. On an active object Awake runs before the
    // injection; InstantiateComponentOnNewGameObject injects before Awake.
    template<typename T, typename... Args>
    T& InstantiateComponent(GameObject& object, Args&&... args);
    // A new game object named after T (in the active scene) with a T, injected before Awake.
    template<typename T, typename... Args>
    T& InstantiateComponentOnNewGameObject(Args&&... args);
    // Injects every registered component in the tree under `root`, inactive ones included.
    void InjectGameObject(GameObject& root);
    // Lets prefab instantiation inject components of exactly this class.
    template<typename T>
        requires std::is_base_of_v<Component, T>
    void RegisterInjectable();

    // Makes the singletons that take part in the lifecycle lists and the NonLazy ones (in binding
    // order), then calls IInitializable::Initialize on them. Bindings made later are not listed.
    void Initialize();
    void Tick();
    void LateTick();
    bool initialized() const { return m_initialized; }

private:
    template<typename A, typename C>
    friend class Binder;
    template<typename F, typename B>
    friend class FactoryBinder;
    friend void* detail::ResolveForLazy(Container&, const std::type_info&, std::string_view);

    using Injector = void (*)(Container&, Component&);
    struct LifecycleEntry {
        detail::Binding* binding;
        detail::Upcast upcast;
    };

    detail::Binding& AddBinding();
    void AddContract(detail::Binding& binding, std::type_index type, detail::Upcast upcast);
    template<typename Anchor, typename Contract>
    void AddContract(detail::Binding& binding);
    template<typename T>
    void AddLifecycleContracts(detail::Binding& binding);

    void* ResolveRaw(const std::type_info& type, std::string_view id, bool required);
    std::vector<void*> ResolveAllRaw(const std::type_info& type, std::string_view id);
    bool HasBindingRaw(const std::type_info& type, std::string_view id) const;
    std::vector<detail::Binding*> Matching(const std::type_info& type, std::string_view id) const;
    // The binding's object as its anchor type: the single instance, or a new one.
    void* Produce(detail::Binding& binding);
    [[noreturn]] void Fail(std::string message) const;
    std::string Chain() const;

    GameObject& InstantiatePrefabWith(const GameObject& prefab, Transform* parent,
        const std::function<void(GameObject&)>& beforeActivation);
    template<typename T>
    T& FindInInstance(GameObject& instance, const GameObject& prefab);
    template<typename F>
    std::unique_ptr<F> MakeFactory(typename F::Creator creator);
    template<typename Interface, typename Call>
    void CallEach(const std::vector<LifecycleEntry>& entries, const char* step, Call call);
    std::vector<LifecycleEntry> Listed(const std::type_info& interface);

    std::vector<std::unique_ptr<detail::Binding>> m_bindings;
    std::unordered_map<std::type_index, std::vector<detail::Binding*>> m_byContract;
    std::vector<std::unique_ptr<detail::OwnedObject>> m_owned;
    // The bindings whose objects are being made, outermost first: cycle detection and messages.
    std::vector<const detail::Binding*> m_making;
    std::unordered_map<std::type_index, Injector> m_injectors;
    std::vector<LifecycleEntry> m_tickables;
    std::vector<LifecycleEntry> m_lateTickables;
    bool m_initialized = false;
};

namespace detail {

template<typename T>
concept HasConstruct = requires { &T::Construct; };

// One Construct argument, resolved from the container.
template<typename A>
decltype(auto) ResolveArgument(Container& container)
{
    using Plain = std::remove_cvref_t<A>;
    if constexpr (IsLazy<Plain>::value) {
        return Plain(container);
    } else if constexpr (IsId<Plain>::value) {
        return Plain(container.Resolve<typename Plain::ValueType>(Plain::name));
    } else if constexpr (std::is_lvalue_reference_v<A>) {
        return container.Resolve<Plain>();
    } else if constexpr (std::is_pointer_v<A>) {
        return container.TryResolve<std::remove_cv_t<std::remove_pointer_t<A>>>();
    } else {
        static_assert(std::is_lvalue_reference_v<A>,
            "a Construct parameter is X&, X*, Lazy<X> or Id<X, \"name\">");
    }
}

template<typename T, typename C, typename R, typename... A>
void CallConstruct(Container& container, T& object, R (C::*construct)(A...))
{
    // Braced initialisation resolves the arguments left to right, so creation order is stable.
    std::tuple<A...> arguments {ResolveArgument<A>(container)...};
    std::apply([&](auto&&... resolved) { (object.*construct)(std::forward<decltype(resolved)>(resolved)...); },
        std::move(arguments));
}

} // namespace detail

template<typename T>
Binder<T, T> Container::Bind()
{
    detail::Binding& binding = AddBinding();
    AddContract<T, T>(binding);
    return Binder<T, T>(*this, binding);
}

template<typename T, typename... Interfaces>
Binder<T, T> Container::BindInterfacesAndSelfTo()
{
    return BindInterfacesTo<T, T, Interfaces...>();
}

template<typename T, typename... Interfaces>
Binder<T, T> Container::BindInterfacesTo()
{
    static_assert((std::is_base_of_v<Interfaces, T> && ...), "T must implement every listed interface");
    detail::Binding& binding = AddBinding();
    (AddContract<T, Interfaces>(binding), ...);
    AddLifecycleContracts<T>(binding);
    return Binder<T, T>(*this, binding);
}

template<typename T>
Binder<T, T> Container::BindInstance(T& instance)
{
    auto binder = Bind<T>();
    binder.FromInstance(instance);
    return binder;
}

template<typename T, typename... P>
auto Container::BindFactory()
{
    if constexpr (sizeof...(P) == 0 && requires { typename T::FactoryType; }) {
        static_assert(std::is_base_of_v<typename T::FactoryType, T>);
        detail::Binding& binding = AddBinding();
        AddContract<T, T>(binding);
        AddContract<T, typename T::FactoryType>(binding);
        return FactoryBinder<T>(*this, binding);
    } else {
        return BindFactory<Factory<T, P...>>();
    }
}

template<typename T>
T& Container::Resolve(std::string_view id)
{
    if constexpr (std::is_same_v<T, Container>)
        return *this;
    else
        return *static_cast<T*>(ResolveRaw(typeid(T), id, true));
}

template<typename T>
T* Container::TryResolve(std::string_view id)
{
    if constexpr (std::is_same_v<T, Container>)
        return this;
    else
        return static_cast<T*>(ResolveRaw(typeid(T), id, false));
}

template<typename T>
std::vector<T*> Container::ResolveAll(std::string_view id)
{
    std::vector<T*> result;
    for (void* object : ResolveAllRaw(typeid(T), id))
        result.push_back(static_cast<T*>(object));
    return result;
}

template<typename T>
bool Container::HasBinding(std::string_view id) const
{
    return HasBindingRaw(typeid(T), id);
}

template<typename T>
void Container::Inject(T& object)
{
    if constexpr (detail::HasConstruct<T>)
        detail::CallConstruct(*this, object, &T::Construct);
}

template<typename T, typename... Args>
std::unique_ptr<T> Container::Instantiate(Args&&... args)
{
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    Inject(*object);
    return object;
}

template<typename T>
T& Container::InstantiatePrefabForComponent(const GameObject& prefab, Transform* parent)
{
    T* found = nullptr;
    InstantiatePrefabWith(prefab, parent, [&](GameObject& instance) { found = &FindInInstance<T>(instance, prefab); });
    return *found;
}

template<typename T, typename... Args>
T& Container::InstantiateComponent(GameObject& object, Args&&... args)
{
    T& component = object.AddComponent<T>(std::forward<Args>(args)...);
    Inject(component);
    return component;
}

template<typename T, typename... Args>
T& Container::InstantiateComponentOnNewGameObject(Args&&... args)
{
    GameObject& object = GameObject::Create(detail::ShortTypeName(typeid(T)));
    object.SetActive(false);
    T& component = object.AddComponent<T>(std::forward<Args>(args)...);
    try {
        Inject(component);
    } catch (...) {
        Object::DestroyImmediate(object);
        throw;
    }
    object.SetActive(true);
    return component;
}

template<typename T>
    requires std::is_base_of_v<Component, T>
void Container::RegisterInjectable()
{
    if constexpr (detail::HasConstruct<T>)
        m_injectors[typeid(T)] = [](Container& container, Component& component) {
            container.Inject(static_cast<T&>(component));
        };
}

template<typename Anchor, typename Contract>
void Container::AddContract(detail::Binding& binding)
{
    AddContract(binding, typeid(Contract), &detail::UpcastTo<Anchor, Contract>);
}

template<typename T>
void Container::AddLifecycleContracts(detail::Binding& binding)
{
    if constexpr (std::is_base_of_v<IInitializable, T>)
        AddContract<T, IInitializable>(binding);
    if constexpr (std::is_base_of_v<ITickable, T>)
        AddContract<T, ITickable>(binding);
    if constexpr (std::is_base_of_v<ILateTickable, T>)
        AddContract<T, ILateTickable>(binding);
    if constexpr (std::is_base_of_v<IDisposable, T>)
        AddContract<T, IDisposable>(binding);
}

template<typename T>
T& Container::FindInInstance(GameObject& instance, const GameObject& prefab)
{
    T* found = instance.GetComponentInChildren<T>(true);
    if (!found)
        Fail("prefab '" + prefab.name() + "' has no " + detail::TypeName(typeid(T)) + Chain());
    return *found;
}

template<typename F>
std::unique_ptr<F> Container::MakeFactory(typename F::Creator creator)
{
    auto factory = Instantiate<F>();
    typename F::FactoryType& base = *factory;
    base.m_container = this;
    base.m_creator = std::move(creator);
    return factory;
}

} // namespace engine

// The binders use the container's members; they come after its definition.
#include "engine/di/Binder.h"
#include "engine/di/FactoryBinder.h"
