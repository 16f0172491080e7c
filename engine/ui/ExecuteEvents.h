#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Delivers interface events to the handlers of an object. A handler is a component of the
// object that implements the interface and is an active, enabled behaviour. A handler that
// throws is logged; the others still run.
class ExecuteEvents {
public:
    // Calls every handler of T on the object; true when there was one.
    template<typename T, typename Data, typename Arg>
    static bool Execute(GameObject* target, Data& data, void (T::*method)(Arg&));

    // Delivers to the object or the nearest parent with a handler; returns that object.
    template<typename T, typename Data, typename Arg>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (T::*method)(Arg&));

    // The object or nearest parent that has a handler of T.
    template<typename T>
    static GameObject* GetEventHandler(GameObject* root);

    template<typename T>
    static bool CanHandleEvent(const GameObject& object);

private:
    template<typename T>
    static std::vector<std::pair<Ref<Component>, T*>> Handlers(const GameObject& object);
    static void ReportFailure(const GameObject& object, const char* what);
};

template<typename T>
std::vector<std::pair<Ref<Component>, T*>> ExecuteEvents::Handlers(const GameObject& object)
{
    std::vector<std::pair<Ref<Component>, T*>> handlers;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* handler = dynamic_cast<T*>(&component);
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        if (handler && behaviour && behaviour->isActiveAndEnabled() && component.IsAlive())
            handlers.emplace_back(Ref<Component>(component), handler);
    }
    return handlers;
}

template<typename T>
bool ExecuteEvents::CanHandleEvent(const GameObject& object)
{
    return !Handlers<T>(object).empty();
}

template<typename T, typename Data, typename Arg>
bool ExecuteEvents::Execute(GameObject* target, Data& data, void (T::*method)(Arg&))
{
    if (!target || !target->IsAlive())
        return false;
    // Collected first: a handler may add or destroy components while the others wait.
    auto handlers = Handlers<T>(*target);
    Ref<GameObject> alive(target);
    for (auto& [component, handler] : handlers) {
        if (!component || !alive)
            continue;
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (!behaviour || !behaviour->isActiveAndEnabled())
            continue;
        try {
            (handler->*method)(data);
        } catch (const std::exception& error) {
            ReportFailure(*target, error.what());
        } catch (...) {
            ReportFailure(*target, "an unknown exception");
        }
    }
    return !handlers.empty();
}

template<typename T>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root)
{
    if (!root)
        return nullptr;
    for (Transform* node = &root->transform(); node; node = node->parent()) {
        if (CanHandleEvent<T>(node->gameObject()))
            return &node->gameObject();
    }
    return nullptr;
}

template<typename T, typename Data, typename Arg>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, Data& data, void (T::*method)(Arg&))
{
    GameObject* handler = GetEventHandler<T>(root);
    if (handler)
        Execute<T>(handler, data, method);
    return handler;
}

} // namespace engine
