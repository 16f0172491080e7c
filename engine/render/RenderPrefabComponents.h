#pragma once

namespace engine {

// Registers render components with PrefabComponentRegistry, so that prefab descriptions may name
// them. Visible shapes from the engine's primitives:
//   {"type": "MeshFilter", "primitive": "Cube"}  (Sphere, Capsule, Cylinder, Cube, Plane, Quad)
//   {"type": "MeshRenderer", "color": [r, g, b] or [r, g, b, a], "shader": "Standard"}
// (the renderer's fields optional: white, "Standard"). An unknown primitive or shader, or a
// colour that is not three or four numbers in 0..1, skips the component with a logged error.
//
// Text and animation (every field optional):
//   {"type": "TextMesh", "text": "...", "fontSize": 0, "characterSize": 1}
//   {"type": "Animator", "speed": 1,
//    "parameters": [{"name": "Speed", "type": "Float" | "Int" | "Bool" | "Trigger"}],
//    "states": [{"name": "Idle", "clip": "Idle", "length": 1, "loop": true, "speed": 1}],
//    "default": "Idle",
//    "transitions": [{"from": "Idle" (absent: from any state), "to": "Walk",
//                     "conditions": [{"mode": "If" | "IfNot" | "Greater" | "Less" | "Equals" |
//                                     "NotEqual", "parameter": "Speed", "threshold": 0.1}],
//                     "exitTime": 0.9 (absent: none), "duration": 0.1}]}
// An animator's controller is made once per description and shared by the copies of the prefab.
// A state without "clip" has no clip; "length" is its clip's length in seconds. A description
// the controller refuses (a duplicate name, a transition to no state) skips the animator.
class RenderPrefabComponents {
public:
    RenderPrefabComponents() = delete;

    static void Register();
};

} // namespace engine
