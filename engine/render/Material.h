#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/render/ShaderProperties.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader;

// A shader and the values of its inputs. Materials are assets shared through std::shared_ptr; a
// copy (the copy constructor) is a new material with the same shader, values, keywords and queue.
// A property counts as present when the shader declares it or a value was set on the material.
// Unset values read as: colours white, numbers 0, vectors zero, matrices identity, textures null,
// texture scale one and offset zero.
class Material : public Object, public ShaderProperties {
public:
    // A null shader is accepted (a failed Shader::Find); the material then declares nothing.
    explicit Material(std::shared_ptr<Shader> shader);
    ~Material() override;

    const std::shared_ptr<Shader>& shader() const { return m_shader; }
    // Keeps the values already set.
    void SetShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }

    bool HasProperty(std::string_view name) const;

    using ShaderProperties::SetColor;

    static constexpr std::string_view kColorProperty = "_Color";
    static constexpr std::string_view kMainTextureProperty = "_MainTex";

    Color color() const { return GetColor(kColorProperty); }
    void SetColor(Color value) { SetColor(kColorProperty, value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTextureProperty, std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTextureProperty); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTextureProperty, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTextureProperty); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTextureProperty, scale); }

    // The queue set on the material, else the shader's (geometry without a shader).
    int renderQueue() const;
    // -1 goes back to the shader's queue; values outside -1..5000 are refused with a logged error.
    void SetRenderQueue(int queue);

    // Sets every colour, number and vector that both materials hold with the same type to the
    // interpolation between them (t clamped to 0..1). Other values are left alone.
    void Lerp(const Material& start, const Material& end, float t);
    // Takes every value of the other material; the shader stays.
    void CopyPropertiesFromMaterial(const Material& source) { m_values = source.m_values; }

    void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.find(keyword) != m_keywords.end(); }
    std::vector<std::string> shaderKeywords() const { return {m_keywords.begin(), m_keywords.end()}; }

    bool enableInstancing() const { return m_enableInstancing; }
    void SetEnableInstancing(bool enable) { m_enableInstancing = enable; }
    // Editor bookkeeping bits (hidden, not saved); kept for the game code that sets them.
    int hideFlags() const { return m_hideFlags; }
    void SetHideFlags(int flags) { m_hideFlags = flags; }

protected:
    void DestroyNow() override;

private:
    std::shared_ptr<Shader> m_shader;
    std::set<std::string, std::less<>> m_keywords;
    int m_renderQueue = -1;
    bool m_enableInstancing = false;
    int m_hideFlags = 0;
};

} // namespace engine
