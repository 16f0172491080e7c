#pragma once

namespace foundation {

// What the pooled object store needs of the objects it keeps. The world's placed object classes
// implement it on their component.
class IPooledObject {
public:
    // The variant that the object's name carried when it was made; the pool files it under this.
    virtual int PoolKey() const = 0;
    virtual void SetPoolKey(int key) = 0;
    // Resets the object for reuse and deactivates it; called as it goes back into its pool.
    virtual void ReturnToPool() = 0;

protected:
    ~IPooledObject() = default;
};

} // namespace foundation
