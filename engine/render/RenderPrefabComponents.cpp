#include "engine/render/RenderPrefabComponents.h"

#include "engine/content/PrefabComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, PrimitiveType>, 6> kPrimitives = {{
    {"Sphere", PrimitiveType::Sphere},
    {"Capsule", PrimitiveType::Capsule},
    {"Cylinder", PrimitiveType::Cylinder},
    {"Cube", PrimitiveType::Cube},
    {"Plane", PrimitiveType::Plane},
    {"Quad", PrimitiveType::Quad},
}};

PrimitiveType ReadPrimitive(const nlohmann::json& fields)
{
    const auto member = fields.find("primitive");
    if (member == fields.end() || !member->is_string())
        throw std::invalid_argument("primitive must name one of the engine's primitives");
    for (const auto& [name, type] : kPrimitives)
        if (member->get<std::string>() == name)
            return type;
    throw std::invalid_argument("no primitive named " + member->get<std::string>());
}

Color ReadColor(const nlohmann::json& fields)
{
    const auto member = fields.find("color");
    if (member == fields.end())
        return Color::white();
    if (!member->is_array() || member->size() < 3 || member->size() > 4)
        throw std::invalid_argument("color must be three or four numbers");
    float values[4] {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < member->size(); ++i) {
        const auto& value = (*member)[i];
        if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= 1.0))
            throw std::invalid_argument("color must be numbers from 0 to 1");
        values[i] = value.get<float>();
    }
    return Color(values[0], values[1], values[2], values[3]);
}

} // namespace

void RenderPrefabComponents::Register()
{
    PrefabComponentRegistry::Register("MeshFilter", [](GameObject& object, const nlohmann::json& fields) {
        const PrimitiveType primitive = ReadPrimitive(fields);
        object.AddComponent<MeshFilter>().SetSharedMesh(Mesh::CreatePrimitive(primitive));
    });
    PrefabComponentRegistry::Register("MeshRenderer", [](GameObject& object, const nlohmann::json& fields) {
        const Color color = ReadColor(fields);
        std::string shaderName = "Standard";
        if (const auto shader = fields.find("shader"); shader != fields.end()) {
            if (!shader->is_string())
                throw std::invalid_argument("shader must be a shader's name");
            shaderName = shader->get<std::string>();
        }
        auto shader = Shader::Find(shaderName);
        if (!shader)
            throw std::invalid_argument("no shader named " + shaderName);
        auto material = std::make_shared<Material>(std::move(shader));
        material->SetColor(color);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    });
}

} // namespace engine
