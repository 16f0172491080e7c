/*
 * Teaches the prefab registry how to build box and capsule colliders from JSON. Each registered
 * callback first reads and checks its fields with the two readers, then adds the component, then
 * applies the values that were present. A reader reports absence by returning false and a
 * malformed value by throwing, so the two cases stay apart.
 */
#include "engine/physics/PhysicsPrefabComponents.h"

#include "engine/content/PrefabComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// The member as a vector, or nothing when it is absent; a member that is not three finite
// numbers throws, and the loader skips the component.
bool ReadVector(const nlohmann::json& fields, const char* name, Vector3& out)
{
    // Three outcomes: absent returns false, malformed throws, valid returns true. `out` is written
    // only in the last case, so callers must look at the result before using it.
    const auto member = fields.find(name);
    if (member == fields.end())
        return false;
    if (!member->is_array() || member->size() != 3)
        throw std::invalid_argument(std::string(name) + " must be an array of three numbers");
    // Values gather here first, so that [1, 2, "x"] throws at its third element without having
    // changed `out`.
    float values[3] {};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& value = (*member)[i];
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            throw std::invalid_argument(std::string(name) + " must be an array of three numbers");
        values[i] = value.get<float>();
    }
    out = {values[0], values[1], values[2]};
    return true;
}

// The member as a positive finite number, or nothing when it is absent.
bool ReadLength(const nlohmann::json& fields, const char* name, float& out)
{
    const auto member = fields.find(name);
    if (member == fields.end())
        return false;
    // Zero passes and -0.5 throws. The type test must come first, because get<double>() itself
    // throws a different exception on a string or an array.
    if (!member->is_number() || !std::isfinite(member->get<double>()) || member->get<double>() < 0.0)
        throw std::invalid_argument(std::string(name) + " must be a number not below 0");
    out = member->get<float>();
    return true;
}

} // namespace

void PhysicsPrefabComponents::Register()
{
    PrefabComponentRegistry::Register("BoxCollider", [](GameObject& object, const nlohmann::json& fields) {
        Vector3 center;
        Vector3 size;
        const bool hasCenter = ReadVector(fields, "center", center);
        const bool hasSize = ReadVector(fields, "size", size);
        const auto trigger = fields.find("isTrigger");
        // Checked here rather than where it is applied, so that a bad flag throws before the
        // object has gained a collider.
        if (trigger != fields.end() && !trigger->is_boolean())
            throw std::invalid_argument("isTrigger must be true or false");
        // Every check that can reject a field lies above this line. Moving the call up would leave
        // a half-configured collider on the object when a later field throws.
        auto& collider = object.AddComponent<BoxCollider>();
        // Setters run only for fields that were given; otherwise the component keeps its own
        // default instead of the local placeholder.
        if (hasCenter)
            collider.SetCenter(center);
        if (hasSize)
            collider.SetSize(size);
        if (trigger != fields.end())
            collider.SetIsTrigger(trigger->get<bool>());
    });
    PrefabComponentRegistry::Register("CapsuleCollider", [](GameObject& object, const nlohmann::json& fields) {
        Vector3 center;
        float radius = 0.0f;
        float height = 0.0f;
        const bool hasCenter = ReadVector(fields, "center", center);
        const bool hasRadius = ReadLength(fields, "radius", radius);
        const bool hasHeight = ReadLength(fields, "height", height);
        // As with the box, added only once all fields have passed. The zero radius and height
        // above are placeholders and reach the collider only if the JSON says 0.
        auto& collider = object.AddComponent<CapsuleCollider>();
        if (hasCenter)
            collider.SetCenter(center);
        if (hasRadius)
            collider.SetRadius(radius);
        if (hasHeight)
            collider.SetHeight(height);
    });
}

} // namespace engine
