#pragma once

namespace engine {

// The container's lifecycle lists. A singleton bound under one of these interfaces (directly, or
// through BindInterfacesAndSelfTo / BindInterfacesTo, which add them when the class implements
// them) is created at Container::Initialize and then receives the calls:
//  - Initialize once, after every installer ran, in binding order;
//  - Tick every frame before the behaviours' Update, LateTick after their LateUpdate, both in
//    binding order (the order of the Bind calls, not the order of first resolution);
//  - Dispose when the container is destroyed, in reverse binding order.
// An exception from one call is logged with the class name; the other entries still run.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine
