/*
 * Resolves a material's properties and queue from two sources: what was set on the material itself
 * and what its shader offers. The material's own queue wins over the shader's, and a missing
 * shader is tolerated throughout. Values live in the m_values store inherited from
 * ShaderProperties.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader)
    : ShaderProperties(Color::white(), Matrix4x4::identity())
    , m_shader(std::move(shader))
{
}


Material::~Material() = default;

bool Material::HasProperty(std::string_view name) const
{
    return (m_shader && m_shader->HasProperty(name)) || m_values.Contains(name);
}

int Material::renderQueue() const
{
    // Zero is a queue of its own; only -1 means that none was set.
    if (m_renderQueue >= 0)
        return m_renderQueue;
    return m_shader ? m_shader->renderQueue() : Shader::kGeometryQueue;
}

void Material::SetRenderQueue(int queue)
{
    if (queue < -1 || queue > 5000) {
        Debug::LogError("Material.renderQueue: " + std::to_string(queue) + " is outside -1..5000 (" + name() + ")");
        return;
    }
    m_renderQueue = queue;
}

void Material::Lerp(const Material& start, const Material& end, float t)
{
    t = Mathf::Clamp01(t);
    for (const auto& [key, from] : start.m_values.values()) {
        if (const auto* a = std::get_if<Color>(&from)) {
            // A key that the end material lacks, or holds with another type, is skipped and keeps
            // its present value here.
            if (const auto* b = end.m_values.Find<Color>(key))
                m_values.Set(key, Color::Lerp(*a, *b, t));
        } else if (const auto* a = std::get_if<float>(&from)) {
            if (const auto* b = end.m_values.Find<float>(key))
                m_values.Set(key, Mathf::Lerp(*a, *b, t));
        } else if (const auto* a = std::get_if<Vector4>(&from)) {
            if (const auto* b = end.m_values.Find<Vector4>(key))
                m_values.Set(key, Vector4::Lerp(*a, *b, t));
        }
    }
}

void Material::DisableKeyword(std::string_view keyword)
{
    // The set's transparent comparator lets find take the view directly, and erasing by iterator
    // needs no temporary string.
    if (auto found = m_keywords.find(keyword); found != m_keywords.end())
        m_keywords.erase(found);
}

void Material::DestroyNow()
{
    // Other owners may still hold this material, so its values are let go now and not with the
    // last pointer.
    m_values.Clear();
    m_keywords.clear();
    MarkDead();
}

} // namespace engine
