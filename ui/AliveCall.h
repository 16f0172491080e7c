#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace ui {

// A listener that calls a member of a scene object while the object is alive, and does nothing
// once it is gone: for the events of widgets and services that may outlive their listener.
template <typename T, typename... Args>
std::function<void(Args...)> AliveCall(engine::Ref<T> target, void (T::*member)(Args...))
{
    return [target = std::move(target), member](Args... args) {
        if (target)
            ((*target).*member)(std::forward<Args>(args)...);
    };
}

} // namespace ui
