#pragma once

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

// Scene objects of the built-in shapes, as prefab descriptions name them.
class PrimitiveFactory {
public:
    // A new object named after the shape ("Cube", "Sphere", ...) in the active scene (or under
    // the parent) with a MeshFilter holding a new primitive mesh, a MeshRenderer with the shared
    // default material, and the matching collider: a box for the cube, a sphere, a capsule for
    // the capsule and the cylinder, and a flat box for the plane and the quad.
    static GameObject& CreatePrimitive(PrimitiveType type, Transform* parent = nullptr);
};

} // namespace engine
