#pragma once

namespace engine {

// Registers the mesh components with PrefabComponentRegistry, so that prefab descriptions may
// build visible shapes from the engine's primitives:
//   {"type": "MeshFilter", "primitive": "Cube"}  (Sphere, Capsule, Cylinder, Cube, Plane, Quad)
//   {"type": "MeshRenderer", "color": [r, g, b] or [r, g, b, a], "shader": "Standard"}
// (the renderer's fields optional: white, "Standard"). An unknown primitive or shader, or a
// colour that is not three or four numbers in 0..1, skips the component with a logged error.
class RenderPrefabComponents {
public:
    RenderPrefabComponents() = delete;

    static void Register();
};

} // namespace engine
