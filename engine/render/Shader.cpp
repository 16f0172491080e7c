/*
 * Keeps the process-wide list of shaders that Find searches and Register changes. The built-in set
 * is created on the first call to either one. The list holds a shared reference to each shader, so
 * an entry stays alive until a shader of the same name replaces it, even when no material uses it.
 * Lookups are linear and compare names exactly.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<ShaderProperty> SurfaceProperties()
{
    return {{"_Color", ShaderPropertyType::Color}, {"_MainTex", ShaderPropertyType::Texture}};
}

std::vector<std::shared_ptr<Shader>> BuiltInShaders()
{
    std::vector<ShaderProperty> standard = SurfaceProperties();
    standard.push_back({"_Glossiness", ShaderPropertyType::Float});
    standard.push_back({"_Metallic", ShaderPropertyType::Float});
    standard.push_back({"_BumpMap", ShaderPropertyType::Texture});
    standard.push_back({"_EmissionColor", ShaderPropertyType::Color});
    return {
        std::make_shared<Shader>("Standard", std::move(standard), Shader::kGeometryQueue),
        std::make_shared<Shader>("Unlit", SurfaceProperties(), Shader::kGeometryQueue),
        std::make_shared<Shader>("Sprite", SurfaceProperties(), Shader::kTransparentQueue),
        std::make_shared<Shader>("Particle", SurfaceProperties(), Shader::kTransparentQueue),
        std::make_shared<Shader>("Line", SurfaceProperties(), Shader::kTransparentQueue),
        std::make_shared<Shader>("Skybox",
            std::vector<ShaderProperty> {{"_Tint", ShaderPropertyType::Color}, {"_Exposure", ShaderPropertyType::Float}},
            Shader::kBackgroundQueue),
    };
}

std::vector<std::shared_ptr<Shader>>& Registry()
{
    // Built inside the function on first use, so a call made during another file's static
    // initialization still finds the built-in shaders.
    static std::vector<std::shared_ptr<Shader>> shaders = BuiltInShaders();
    return shaders;
}

} // namespace

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue)
    : Object(std::move(name))
    , m_properties(std::move(properties))
    , m_renderQueue(renderQueue)
{
}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    for (const auto& shader : Registry()) {
        // A destroyed shader stays in the list, so it has to be skipped here; DestroyNow only
        // marks it dead.
        if (shader->IsAlive() && shader->name() == name)
            return shader;
    }
    Debug::LogWarning("Shader.Find: no shader named '" + std::string(name) + "'");
    return nullptr;
}

std::shared_ptr<Shader> Shader::Register(std::string name, std::vector<ShaderProperty> properties, int renderQueue)
{
    if (name.empty()) {
        Debug::LogError("Shader.Register: a shader needs a name");
        return nullptr;
    }
    auto& shaders = Registry();
    // Erasing before adding keeps at most one entry per name, and clears out a dead one too. It
    // must run before the next statement, which moves the name away.
    std::erase_if(shaders, [&name](const std::shared_ptr<Shader>& shader) { return shader->name() == name; });
    shaders.push_back(std::make_shared<Shader>(std::move(name), std::move(properties), renderQueue));
    return shaders.back();
}

std::optional<ShaderPropertyType> Shader::FindPropertyType(std::string_view name) const
{
    auto found = std::find_if(m_properties.begin(), m_properties.end(),
        [name](const ShaderProperty& property) { return property.name == name; });
    // An undeclared name gives an empty result, which HasProperty reads as false. If a name is
    // declared twice, the first declaration wins.
    if (found == m_properties.end())
        return std::nullopt;
    return found->type;
}

void Shader::DestroyNow()
{
    // Holders of a pointer to a destroyed shader then see no declared properties.
    m_properties.clear();
    MarkDead();
}

} // namespace engine
