#pragma once

#include <string_view>

namespace engine {

class GameObject;

// Turns a prefab description into a prefab (GameObject::CreatePrefab): a tree of game objects kept
// outside the scenes, the original that Instantiate copies. The description is a JSON object:
//
//   {"name": "Door", "active": true, "layer": 0, "tag": "Untagged",
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or [x, y, z, w] (quaternion),
//    "scale": [x, y, z], "components": [{"type": "TypeName", ...}, ...], "children": [{...}, ...]}
//
// Every member is optional; transform values are local. Components come from
// PrefabComponentRegistry; an unknown type is logged and skipped.
class PrefabLoader {
public:
    // Trees deeper than this are refused, so a hostile description cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // The prefab's root, or null with a logged error for malformed JSON, a member of the wrong
    // type, too deep a tree, or no running Player (prefabs live in its scenes). Nothing of a
    // refused description is left behind. `defaultName` names a root that has no "name".
    static GameObject* FromJson(std::string_view json, std::string_view defaultName);
};

} // namespace engine
