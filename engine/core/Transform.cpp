/*
 * Keeps the hierarchy of game objects with their local position, rotation and scale, and works out
 * world values by walking up the parents on each call, without a cache. World setters convert
 * through the parent and then use the local setters, which end in Changed; that stamps the
 * transform and its subtree and tells the watchers. A game object in a scene is owned by one list,
 * its parent's children or the scene's roots, and SetParent moves that ownership.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The clock of every transform's change count; main thread only, as the scene is.
std::uint64_t g_changeClock = 0;

} // namespace

Transform::Transform()
    : m_changeCount(++g_changeClock)
{
}

// A copy has the local values only; its place in a hierarchy is set by whoever attaches it.
Transform::Transform(const Transform& other)
    : Component(other)
    , m_localPosition(other.m_localPosition)
    , m_localRotation(other.m_localRotation)
    , m_localScale(other.m_localScale)
    , m_changeCount(++g_changeClock)
{
}

Transform::~Transform()
{
    // Nulls the link of each watcher in turn, so a watcher that outlives the transform keeps no
    // pointer into the old list.
    while (m_watchers)
        m_watchers = std::exchange(m_watchers->m_nextWatcher, nullptr);
}

void Transform::Changed()
{
    // Moving a parent moves its children in the world, so the recursion below stamps them as well,
    // parent first: with the clock at 7, a parent gets 8 and its only child 9.
    m_changeCount = ++g_changeClock;
    m_hasChanged = true;
    OnTransformChanged();
    // The next link is read after the call, so a watcher must stay in the list while its
    // TransformChanged runs.
    for (TransformWatcher* watcher = m_watchers; watcher; watcher = watcher->m_nextWatcher)
        watcher->TransformChanged();
    for (auto& child : m_children)
        child->transform().Changed();
}

void Transform::AddWatcher(TransformWatcher& watcher)
{
    // The link lives in the watcher itself, so a watcher can be in one transform's list at a time,
    // and only once. The newest is told first.
    watcher.m_nextWatcher = m_watchers;
    m_watchers = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher)
{
    // `link` is the pointer that leads to the current watcher, so the head and later entries are
    // unlinked the same way. A watcher that is not in the list changes nothing.
    for (TransformWatcher** link = &m_watchers; *link; link = &(*link)->m_nextWatcher) {
        if (*link == &watcher) {
            *link = std::exchange(watcher.m_nextWatcher, nullptr);
            return;
        }
    }
}

void Transform::SetLocalPosition(const Vector3& position)
{
    m_localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    // Normalizing keeps repeated small turns from drifting away from unit length.
    m_localRotation = rotation.normalized();
    Changed();
}

void Transform::SetLocalScale(const Vector3& scale)
{
    m_localScale = scale;
    Changed();
}

Vector3 Transform::localEulerAngles() const { return m_localRotation.eulerAngles(); }

void Transform::SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }

Matrix4x4 Transform::localToWorldMatrix() const
{
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // The parent's matrix stands on the left because a point passes through the local values first
    // and the parent's after. The cost grows with the depth of the hierarchy.
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const
{
    // The local position is a point in the parent's space, so the parent's matrix is applied and
    // not this transform's own.
    return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position)
{
    // With an unrotated, unscaled parent at (10, 0, 0), the world position (12, 0, 0) becomes the
    // local position (2, 0, 0).
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const
{
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    // World rotation is parent times local, so local is the parent's inverse times world; the
    // order matters, as quaternion products do not commute.
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }

void Transform::SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }

// The product of the scales up the chain; exact without rotated non-uniform parents.
Vector3 Transform::lossyScale() const
{
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(const Vector3& point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(const Vector3& vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    // A translation in Self space is rotated but not scaled, so the distance moved in the world
    // does not depend on the scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& angles, Space relativeTo)
{
    Quaternion turn = Quaternion::Euler(angles);
    // Multiplying on the right turns about the object's own axes; multiplying on the left, as in
    // the other branch, turns about the world's axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(m_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo)
{
    if (relativeTo == Space::Self)
        SetLocalRotation(m_localRotation * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle)
{
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point and adds it back: around (1, 0, 0), a half turn about y
    // takes (3, 0, 0) to (-1, 0, 0), since the offset 2 becomes -2.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    Vector3 direction = worldPosition - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is left as it is.
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

Transform& Transform::root()
{
    Transform* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return *node;
}

// An index past the last child throws std::out_of_range.
Transform& Transform::GetChild(size_t index) const { return m_children.at(index)->transform(); }

Transform* Transform::Find(std::string_view path) const
{
    const Transform* node = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        // Takes one name per pass: "a/b" gives "a" with "b" left over, then "b" with nothing left.
        // Without a slash the segment is the whole rest.
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        // Among children of the same name the first one wins, and the search does not come back to
        // try the others.
        for (auto& child : node->m_children) {
            if (child->name() == segment) {
                next = &child->transform();
                break;
            }
        }
        if (!next)
            return nullptr;
        node = next;
    }
    // Still at the start means the path was empty, which counts as not found.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // The walk starts at this transform, so it counts as its own child; SetParent relies on that
    // to refuse an object as its own parent.
    for (const Transform* node = this; node; node = node->m_parent) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

std::vector<std::unique_ptr<GameObject>>* Transform::OwnerList()
{
    if (m_parent)
        return &m_parent->m_children;
    Scene* scene = gameObject().scene();
    return scene ? &scene->m_roots : nullptr;
}

std::unique_ptr<GameObject> Transform::DetachFromOwner()
{
    auto* owner = OwnerList();
    if (!owner)
        return nullptr;
    for (auto it = owner->begin(); it != owner->end(); ++it) {
        if (it->get() == &gameObject()) {
            // The pointer is moved out before the erase, which would otherwise delete the game
            // object. The caller now owns it and must put it in another list.
            auto owned = std::move(*it);
            owner->erase(it);
            return owned;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const
{
    auto* owner = const_cast<Transform*>(this)->OwnerList();
    if (!owner)
        return 0;
    for (size_t i = 0; i < owner->size(); ++i) {
        if ((*owner)[i].get() == &gameObject())
            return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    auto* owner = OwnerList();
    if (!owner || owner->empty())
        return;
    const int current = GetSiblingIndex();
    const int target = std::clamp(index, 0, static_cast<int>(owner->size()) - 1);
    if (current == target)
        return;
    // `target` is the final place, counted after the removal: moving A to 2 in A, B, C, D leaves
    // B, C, D and then gives B, C, A, D. World values do not depend on the order, so Changed is
    // not called.
    auto owned = std::move((*owner)[static_cast<size_t>(current)]);
    owner->erase(owner->begin() + current);
    owner->insert(owner->begin() + target, std::move(owned));
}

void Transform::SetAsLastSibling()
{
    auto* owner = OwnerList();
    if (owner)
        SetSiblingIndex(static_cast<int>(owner->size()) - 1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent)
        return;
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("cannot put " + gameObject().name() + " under its own descendant " + parent->gameObject().name());
        return;
    }
    // World values are derived through m_parent, so they must be read before it changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = gameObject().scene();

    // Must come before m_parent is set, because OwnerList uses m_parent to choose the list to
    // search.
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    if (!owned) {
        Debug::LogError("cannot reparent " + gameObject().name() + ": it is not part of a scene");
        return;
    }
    m_parent = parent;
    if (parent) {
        // The object joins its new parent's scene; without a parent it becomes a root of the scene
        // it was in.
        scene = parent->gameObject().scene();
        parent->m_children.push_back(std::move(owned));
    } else if (scene) {
        scene->m_roots.push_back(std::move(owned));
    }
    gameObject().SetSceneRecursive(scene);

    if (worldPositionStays) {
        // The fields are written directly, so that Changed runs once for all three. When
        // worldPositionStays is false the local values are kept and the object may move in the
        // world.
        m_localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        m_localRotation = parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
        if (parent) {
            Vector3 parentScale = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives 3. A parent scale near zero
            // cannot be divided out, so the world scale is used as it is.
            auto divide = [](float value, float by) { return std::fabs(by) > 1e-12f ? value / by : value; };
            m_localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                divide(worldScale.z, parentScale.z));
        } else {
            m_localScale = worldScale;
        }
    }
    // Called only when owner, scene and local values are all in place, so the callbacks see the
    // finished move.
    Changed();
    OnParentChanged();
    gameObject().RefreshActivation();
}

void Transform::DetachChildren()
{
    // Each SetParent call takes the last child out of m_children, which is what ends the loop. The
    // children reach the scene's roots in reverse order.
    while (!m_children.empty())
        m_children.back()->transform().SetParent(nullptr);
}

} // namespace engine
