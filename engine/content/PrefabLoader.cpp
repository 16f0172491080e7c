/*
 * Parses a prefab description and builds its tree of game objects. FromJson creates the root, then
 * ApplyDescription and AddChildren call each other down the tree, with AddComponents handling each
 * object's component list. Structural mistakes are thrown as DescriptionError from any depth and
 * end in FromJson, which destroys the half-built root. Problems with a single component are logged
 * where they occur and the rest of the prefab goes on.
 */
#include "engine/content/PrefabLoader.h"

#include "engine/content/PrefabComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// A description that cannot be built; caught in FromJson, never leaves this file.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pointer leads into the node itself, so it is good only while the node lives unchanged. A
// member whose value is JSON null still counts as present and then meets the caller's type check.
const json* Member(const json& node, const char* key)
{
    const auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}

// The count is checked before any element is read, so callers may index up to minCount without
// checking again. With limits 3 and 4 the message says "3 or 4 numbers"; with 3 and 3 it says "3
// numbers".
std::vector<float> ReadNumbers(const json& value, const char* key, std::size_t minCount, std::size_t maxCount)
{
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount)
        throw DescriptionError(std::string(key) + " must be an array of " + std::to_string(minCount)
            + (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) + " numbers");
    std::vector<float> numbers;
    for (const json& item : value) {
        if (!item.is_number())
            throw DescriptionError(std::string(key) + " holds a value that is not a number");
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

Vector3 ReadVector3(const json& value, const char* key)
{
    const auto numbers = ReadNumbers(value, key, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

// Two grades of failure: a list or entry of the wrong shape throws and refuses the whole prefab,
// while an unknown type or a builder that throws costs only that component.
void AddComponents(GameObject& object, const json& list)
{
    if (!list.is_array())
        throw DescriptionError("components must be an array");
    for (const json& description : list) {
        const json* type = description.is_object() ? Member(description, "type") : nullptr;
        if (!type || !type->is_string())
            throw DescriptionError("a component of " + object.name() + " has no type");
        const auto& typeName = type->get_ref<const std::string&>();
        auto builder = PrefabComponentRegistry::Find(typeName);
        if (!builder) {
            Debug::LogWarning("prefab " + object.name() + ": unknown component type " + typeName + " skipped");
            continue;
        }
        try {
            builder(object, description);
        } catch (const std::exception& error) {
            Debug::LogError("prefab " + object.name() + ": component " + typeName + " skipped: " + error.what());
        }
    }
}

// Declared ahead because AddChildren and ApplyDescription call each other.
void ApplyDescription(GameObject& object, const json& node, int depth);

void AddChildren(GameObject& parent, const json& list, int depth)
{
    if (!list.is_array())
        throw DescriptionError("children must be an array");
    // The root has depth 0, so an object at depth 62 may have children at 63, but one at 63 may
    // not (63 + 1 >= 64). That makes 64 levels; an empty list is accepted even on the last.
    if (!list.empty() && depth + 1 >= PrefabLoader::kMaxDepth)
        throw DescriptionError("the tree is deeper than " + std::to_string(PrefabLoader::kMaxDepth) + " levels");
    for (const json& child : list) {
        // The child is attached to its parent before its description is read, so when that throws
        // it already belongs to the tree that FromJson destroys.
        GameObject& created = GameObject::Create("GameObject", &parent.transform());
        ApplyDescription(created, child, depth + 1);
    }
}

// Members are applied in the fixed order below, whatever their order in the JSON. Absent members
// leave the object as it was created.
void ApplyDescription(GameObject& object, const json& node, int depth)
{
    if (!node.is_object())
        throw DescriptionError("a game object description must be a JSON object");
    if (const json* name = Member(node, "name")) {
        if (!name->is_string())
            throw DescriptionError("name must be a string");
        object.SetName(name->get<std::string>());
    }
    if (const json* tag = Member(node, "tag")) {
        if (!tag->is_string())
            throw DescriptionError("tag must be a string");
        object.SetTag(tag->get<std::string>());
    }
    // A number written with a fraction, even 1.0, is not an integer to the parser and is refused.
    if (const json* layer = Member(node, "layer")) {
        if (!layer->is_number_integer())
            throw DescriptionError("layer must be an integer");
        object.SetLayer(layer->get<int>());
    }
    Transform& transform = object.transform();
    if (const json* position = Member(node, "position"))
        transform.SetLocalPosition(ReadVector3(*position, "position"));
    if (const json* rotation = Member(node, "rotation")) {
        // The element count picks the meaning: [0, 90, 0] is read as Euler angles, [0, 0, 0, 1] as
        // quaternion components.
        const auto numbers = ReadNumbers(*rotation, "rotation", 3, 4);
        transform.SetLocalRotation(numbers.size() == 3 ? Quaternion::Euler(numbers[0], numbers[1], numbers[2])
                                                       : Quaternion(numbers[0], numbers[1], numbers[2], numbers[3]));
    }
    if (const json* scale = Member(node, "scale"))
        transform.SetLocalScale(ReadVector3(*scale, "scale"));
    if (const json* components = Member(node, "components"))
        AddComponents(object, *components);
    if (const json* children = Member(node, "children"))
        AddChildren(object, *children, depth);
    // Applied last, so components and children are added before the description can switch the
    // object off.
    if (const json* active = Member(node, "active")) {
        if (!active->is_boolean())
            throw DescriptionError("active must be true or false");
        object.SetActive(active->get<bool>());
    }
}

} // namespace

GameObject* PrefabLoader::FromJson(std::string_view text, std::string_view defaultName)
{
    if (!Player::TryCurrent()) {
        Debug::LogError("prefab " + std::string(defaultName) + " needs a running Player");
        return nullptr;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // tests.
    const json description = json::parse(text, nullptr, false);
    if (description.is_discarded()) {
        Debug::LogError("prefab " + std::string(defaultName) + " is not valid JSON");
        return nullptr;
    }
    GameObject& root = GameObject::CreatePrefab(std::string(defaultName));
    try {
        ApplyDescription(root, description, 0);
    } catch (const std::exception& error) {
        Debug::LogError("prefab " + std::string(defaultName) + " refused: " + error.what());
        Object::DestroyImmediate(root);
        return nullptr;
    }
    return &root;
}

} // namespace engine
