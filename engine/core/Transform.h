#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { World, Self };

// Told when a transform it watches may have moved: the transform's own local values or parent
// changed, or an ancestor's. Called synchronously from inside the change, so it only takes note.
// A copy watches nothing.
class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) { }
    TransformWatcher& operator=(const TransformWatcher&) { return *this; }

    virtual void TransformChanged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* m_nextWatcher = nullptr;
};

// Position, rotation and scale of a game object relative to its parent, and the hierarchy: a
// transform owns the game objects below it, in sibling order. World values are computed from the
// parent chain on each call. Euler angles read back in [0, 360).
class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);
    ~Transform() override;

    // Local values.
    const Vector3& localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& angles);

    // World values.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& angles);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    void SetForward(const Vector3& forward);
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    // Moves this object under `parent` (null: a root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    size_t childCount() const { return m_children.size(); }
    Transform& GetChild(size_t index) const;
    // A direct child by name, or a path of names separated by '/'. Inactive children count.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    bool hasChanged() const { return m_hasChanged; }
    void SetHasChanged(bool changed) { m_hasChanged = changed; }

    // Moves on whenever the world pose may have changed: a local value or the parent of this
    // transform or of an ancestor. Every transform draws from one clock, so a value never comes
    // back and a new transform starts at a value no other has had: a cache keyed on it needs
    // one comparison, whatever the depth of the hierarchy.
    std::uint64_t changeCount() const { return m_changeCount; }
    // Watchers hear of the same changes as they happen. A watcher is added once and removed
    // before it goes; the transform forgets its watchers when it goes itself.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

protected:
    // Called after any local value of this transform or an ancestor changes; layout and physics
    // components of derived transforms may cache on it.
    virtual void OnTransformChanged() { }
    virtual void OnParentChanged() { }

private:
    friend class GameObject;
    friend class Scene;

    void Changed();
    std::vector<std::unique_ptr<GameObject>>* OwnerList();
    std::unique_ptr<GameObject> DetachFromOwner();

    Vector3 m_localPosition = Vector3::zero();
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    TransformWatcher* m_watchers = nullptr; // a list through TransformWatcher::m_nextWatcher
    std::uint64_t m_changeCount;
    bool m_hasChanged = true;
};

} // namespace engine
