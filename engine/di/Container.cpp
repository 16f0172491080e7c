/*
 * Turns bindings into objects and runs their lifecycle. A request finds its binding by contract
 * type and id, Produce returns the stored single object or runs the binding's create function, and
 * an upcast turns the resulting anchor pointer into the requested type. Creation is recursive,
 * because a Construct argument resolves through the same path, so m_making acts as the stack of
 * bindings in progress. Initialize makes the eager singles and fixes the tick lists that Tick and
 * LateTick walk. The destructor calls Dispose on what is still alive before it releases the owned
 * objects.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace engine {

namespace detail {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the pointer releases it with free, not delete.
    // On failure the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    // For "engine::Factory<game::Enemy>" the "::" at depth 0 sets start to 8, and the one inside
    // the angle brackets is at depth 1 and ignored, giving "Factory<game::Enemy>". A name with no
    // outer "::" comes back whole.
    const std::string full = TypeName(type);
    // What follows the last "::" outside template arguments and "(anonymous namespace)".
    size_t start = 0;
    int depth = 0;
    // Written as i + 1 < size because the body reads full[i + 1], and because size() - 1 would
    // wrap around on an empty string.
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

void* ResolveForLazy(Container& container, const std::type_info& type, std::string_view id)
{
    // Passes required as true, so an unbound type throws here rather than giving the lazy holder a
    // null.
    return container.ResolveRaw(type, id, true);
}

} // namespace detail

namespace {

using detail::Binding;
using detail::Scope;

// Names the concrete class set by the binder, not the contract that was asked for, so messages
// point at the class being made.
std::string NameOf(const Binding& binding) { return detail::TypeName(*binding.concrete); }

std::string Describe(const std::type_info& type, std::string_view id)
{
    std::string text = detail::TypeName(type);
    if (!id.empty())
        text += " with id \"" + std::string(id) + "\"";
    return text;
}

// A lifecycle call or an eager creation never lets an exception out: it is logged with the
// class name and the next entry runs.
template<typename Call>
void Guarded(const char* step, const Binding& binding, Call&& call)
{
    CallGuarded([&] { return std::string(step) + " of " + NameOf(binding); }, std::forward<Call>(call));
}

bool InLifecycle(const Binding& binding)
{
    return binding.UpcastFor(typeid(IInitializable)) || binding.UpcastFor(typeid(ITickable))
        || binding.UpcastFor(typeid(ILateTickable)) || binding.UpcastFor(typeid(IDisposable));
}

// Depth first, each object before its children, in component and sibling order.
void CollectComponents(GameObject& object, std::vector<Ref<Component>>& out)
{
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        out.emplace_back(&object.ComponentAt(i));
    Transform& transform = object.transform();
    for (size_t i = 0; i < transform.childCount(); ++i)
        CollectComponents(transform.GetChild(i).gameObject(), out);
}

} // namespace

Container::Container() = default;

Container::~Container()
{
    // Reverse binding order, and finished before anything in m_owned is freed, so a Dispose can
    // still use owned objects. A single that was never made, or a scene object already gone, has
    // no object and is skipped.
    for (auto it = m_bindings.rbegin(); it != m_bindings.rend(); ++it) {
        Binding& binding = **it;
        detail::Upcast upcast = binding.UpcastFor(typeid(IDisposable));
        void* object = binding.single ? binding.single->Get() : nullptr;
        if (!upcast || binding.scope != Scope::Single || !object)
            continue;
        // The stored pointer is to the anchor type. The cast from void* is valid only because
        // upcast has already adjusted it to IDisposable.
        Guarded("Dispose", binding, [&] { static_cast<IDisposable*>(upcast(object))->Dispose(); });
    }
    // Newest first: an object made later may use the ones made before it while it goes away.
    while (!m_owned.empty())
        m_owned.pop_back();
}

Binding& Container::AddBinding()
{
    // Allocated one by one so that a Binding keeps its address while the vector grows: binders,
    // m_byContract and the lifecycle lists all hold references or pointers to it.
    m_bindings.push_back(std::make_unique<Binding>());
    return *m_bindings.back();
}

void Container::AddContract(Binding& binding, std::type_index type, detail::Upcast upcast)
{
    // Keeps a binding once per contract. BindInterfacesTo<T, ITickable> adds ITickable from the
    // list and again as a lifecycle interface; a second entry would make Resolve see two matches
    // and fail.
    if (binding.UpcastFor(type))
        return;
    binding.contracts.push_back({type, upcast});
    m_byContract[type].push_back(&binding);
}

std::vector<Binding*> Container::Matching(const std::type_info& type, std::string_view id) const
{
    std::vector<Binding*> result;
    auto found = m_byContract.find(type);
    if (found == m_byContract.end())
        return result;
    // The id is compared at lookup rather than being part of the key, since WithId runs after the
    // contract has been registered.
    for (Binding* binding : found->second) {
        if (binding->id == id)
            result.push_back(binding);
    }
    return result;
}

void* Container::ResolveRaw(const std::type_info& type, std::string_view id, bool required)
{
    const std::vector<Binding*> matches = Matching(type, id);
    if (matches.empty()) {
        // Being optional covers just the missing case: an ambiguous binding, or a failure while
        // making the object, throws for TryResolve too.
        if (!required)
            return nullptr;
        Fail("no binding for " + Describe(type, id) + Chain());
    }
    if (matches.size() > 1) {
        Fail(std::to_string(matches.size()) + " bindings for " + Describe(type, id)
            + ": Resolve needs exactly one (use ResolveAll or WithId)" + Chain());
    }
    Binding& binding = *matches.front();
    return binding.UpcastFor(type)(Produce(binding));
}

std::vector<void*> Container::ResolveAllRaw(const std::type_info& type, std::string_view id)
{
    std::vector<void*> result;
    // Matching returns its own vector, so the loop stays valid if making an object adds another
    // binding of this type.
    for (Binding* binding : Matching(type, id))
        result.push_back(binding->UpcastFor(type)(Produce(*binding)));
    return result;
}

bool Container::HasBindingRaw(const std::type_info& type, std::string_view id) const
{
    return !Matching(type, id).empty();
}

void* Container::Produce(Binding& binding)
{
    if (binding.scope == Scope::Single && binding.single) {
        if (void* object = binding.single->Get())
            return object;
        // A destroyed single is an error and is not made again, as other objects may have been
        // wired to the first one.
        Fail("the object bound as " + NameOf(binding) + " was destroyed" + Chain());
    }
    // Meeting a binding that is still being made means a cycle. With A, B and C in progress and B
    // requested again, the text is "B -> C -> B"; A is left out because it is not part of the
    // loop.
    auto making = std::find(m_making.begin(), m_making.end(), &binding);
    if (making != m_making.end()) {
        std::string chain;
        for (; making != m_making.end(); ++making)
            chain += NameOf(**making) + " -> ";
        Fail("circular dependency: " + chain + NameOf(binding));
    }
    if (!binding.create) {
        Fail("the container cannot make " + NameOf(binding)
            + " (abstract or not default-constructible): bind it To a class, FromInstance or FromMethod" + Chain());
    }

    m_making.push_back(&binding);
    detail::Created created;
    try {
        created = binding.create(*this);
    } catch (...) {
        // Without this pop a failed binding would stay on the stack, and the next attempt to make
        // it would be reported as a cycle.
        m_making.pop_back();
        throw;
    }
    m_making.pop_back();

    void* object = created.handle.Get();
    if (!object)
        Fail("the source of " + NameOf(binding) + " gave no object (a null, or a destroyed instance)" + Chain());
    // Stored after create returns, so dependencies resolved during creation are already in m_owned
    // ahead of this object. The destructor's newest-first order relies on that.
    if (created.owned)
        m_owned.push_back(std::move(created.owned));
    // Set only after success: a failed creation leaves the single empty, and a later resolution
    // tries again.
    if (binding.scope == Scope::Single)
        binding.single = created.handle;
    return object;
}

void Container::Fail(std::string message) const
{
    Debug::LogError(message);
    throw ResolveError(message);
}

std::string Container::Chain() const
{
    // The result starts with a space so that callers can append it directly, and is empty when
    // nothing is being made. If Game is being made and needs Audio, it reads " (while making Game
    // -> Audio)".
    if (m_making.empty())
        return {};
    std::string chain = " (while making ";
    for (size_t i = 0; i < m_making.size(); ++i)
        chain += (i ? " -> " : "") + NameOf(*m_making[i]);
    return chain + ")";
}

GameObject& Container::InstantiatePrefab(const GameObject& prefab, Transform* parent)
{
    return InstantiatePrefabWith(prefab, parent, nullptr);
}

GameObject& Container::InstantiatePrefabWith(const GameObject& prefab, Transform* parent,
    const std::function<void(GameObject&)>& beforeActivation)
{
    GameObject& instance = GameObject::Instantiate(prefab, parent, InstantiateMode::Inactive);
    try {
        InjectGameObject(instance);
        // Runs while the tree is still inactive and inside the try, so a prefab lacking the
        // requested component is destroyed before being activated.
        if (beforeActivation)
            beforeActivation(instance);
    } catch (...) {
        Object::DestroyImmediate(instance);
        throw;
    }
    // Asks the prefab, because the instance was deliberately created inactive.
    if (prefab.activeSelf())
        instance.SetActive(true);
    return instance;
}

void Container::InjectGameObject(GameObject& root)
{
    // Collected first: a Construct may add or destroy components of the tree.
    std::vector<Ref<Component>> components;
    CollectComponents(root, components);
    for (const Ref<Component>& component : components) {
        // The Ref reads as null once an earlier Construct has destroyed the component. Components
        // added during this pass are not in the list and are not injected by it.
        if (!component)
            continue;
        Component& target = *component;
        // Looks up the dynamic class exactly: a class derived from a registered one is skipped
        // unless it is registered itself.
        auto injector = m_injectors.find(typeid(target));
        if (injector != m_injectors.end())
            injector->second(*this, target);
    }
}

void Container::Initialize()
{
    if (m_initialized) {
        Debug::LogWarning("the container is already initialized");
        return;
    }
    // Set before any object is made, so a nested call from a constructor or an Initialize stops at
    // the warning.
    m_initialized = true;
    // By index: making an object may add bindings (those are made lazily, not here).
    const size_t count = m_bindings.size();
    for (size_t i = 0; i < count; ++i) {
        Binding& binding = *m_bindings[i];
        const bool listed = InLifecycle(binding);
        if (binding.scope == Scope::Transient) {
            if (listed)
                Debug::LogWarning(NameOf(binding) + " is transient: only single bindings get lifecycle calls");
            continue;
        }
        if (listed || binding.nonLazy)
            Guarded("making", binding, [&] { Produce(binding); });
    }
    // Taken after the making loop, since Listed skips singles without an object, such as those
    // whose creation failed. Both tick lists are filled before the first Initialize call runs.
    m_tickables = Listed(typeid(ITickable));
    m_lateTickables = Listed(typeid(ILateTickable));
    CallEach<IInitializable>(Listed(typeid(IInitializable)), "Initialize",
        [](IInitializable& entry) { entry.Initialize(); });
}

void Container::Tick()
{
    // Before Initialize the list is empty and this does nothing.
    CallEach<ITickable>(m_tickables, "Tick", [](ITickable& entry) { entry.Tick(); });
}

void Container::LateTick()
{
    CallEach<ILateTickable>(m_lateTickables, "LateTick", [](ILateTickable& entry) { entry.LateTick(); });
}

std::vector<Container::LifecycleEntry> Container::Listed(const std::type_info& interface)
{
    std::vector<LifecycleEntry> entries;
    for (const auto& binding : m_bindings) {
        detail::Upcast upcast = binding->UpcastFor(interface);
        // Requiring single to be set here is what lets CallEach dereference it without a check.
        if (upcast && binding->scope == Scope::Single && binding->single)
            entries.push_back({binding.get(), upcast});
    }
    return entries;
}

template<typename Interface, typename Call>
void Container::CallEach(const std::vector<LifecycleEntry>& entries, const char* step, Call call)
{
    for (const LifecycleEntry& entry : entries) {
        // A scene object bound here may have been destroyed since.
        void* object = entry.binding->single->Get();
        if (!object)
            continue;
        Guarded(step, *entry.binding, [&] { call(*static_cast<Interface*>(entry.upcast(object))); });
    }
}

} // namespace engine
