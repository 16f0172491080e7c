/*
 * Builds a ready-made scene object for a built-in shape. CreatePrimitive creates the object under
 * the shape's name, then adds the filter, the renderer and a collider chosen by type. Each call
 * makes a new mesh, but the material is one instance shared by all primitives.
 */
#include "engine/render/PrimitiveFactory.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

const char* PrimitiveName(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Plane:
        return "Plane";
    case PrimitiveType::Quad:
        return "Quad";
    }
    // Reached only for a value outside the enumerators.
    return "Primitive";
}

const std::shared_ptr<Material>& DefaultMaterial()
{
    // Built once, on the first call, so the shader is looked up when a primitive is first needed.
    // Changing this material changes every primitive that still uses it.
    static const auto material = [] {
        auto made = std::make_shared<Material>(Shader::Find("Standard"));
        made->SetName("Default-Material");
        return made;
    }();
    return material;
}

void AddCollider(GameObject& object, PrimitiveType type)
{
    // There is no default branch: a value outside the enumerators gets no collider.
    switch (type) {
    case PrimitiveType::Cube:
        object.AddComponent<BoxCollider>();
        break;
    case PrimitiveType::Sphere:
        object.AddComponent<SphereCollider>();
        break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder:
        object.AddComponent<CapsuleCollider>();
        break;
    case PrimitiveType::Plane:
        // The box is flat in y to match the 10 x 10 plane lying in x-z; the quad's box is flat in
        // z instead.
        object.AddComponent<BoxCollider>().SetSize({10.0f, 0.0f, 10.0f});
        break;
    case PrimitiveType::Quad:
        object.AddComponent<BoxCollider>().SetSize({1.0f, 1.0f, 0.0f});
        break;
    }
}

} // namespace

GameObject& PrimitiveFactory::CreatePrimitive(PrimitiveType type, Transform* parent)
{
    GameObject& object = GameObject::Create(PrimitiveName(type), parent);
    object.AddComponent<MeshFilter>().SetSharedMesh(Mesh::CreatePrimitive(type));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(DefaultMaterial());
    AddCollider(object, type);
    return object;
}

} // namespace engine
