#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShaderPropertyType { Color, Float, Int, Vector, Matrix, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
};

// A shader as the render state knows it: a name, the properties it declares and its default
// render queue. Shaders live in a process-wide registry (main thread only) that starts with the
// built-in set: "Standard", "Unlit", "Sprite", "Particle", "Line" and "Skybox", each declaring
// "_Color" and "_MainTex" (the sky "_Tint" and "_Exposure" instead of "_MainTex"); the game
// registers the shaders its content names.
class Shader : public Object {
public:
    // Made through Register.
    Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue);
    ~Shader() override;

    // The registered shader of that name; null and a logged warning when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds a shader, or replaces the one of that name (materials made from the old one keep it).
    // An empty name is refused with a logged error (null).
    static std::shared_ptr<Shader> Register(
        std::string name, std::vector<ShaderProperty> properties, int renderQueue = kGeometryQueue);

    static constexpr int kBackgroundQueue = 1000;
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kAlphaTestQueue = 2450;
    static constexpr int kTransparentQueue = 3000;
    static constexpr int kOverlayQueue = 4000;

    const std::vector<ShaderProperty>& properties() const { return m_properties; }
    bool HasProperty(std::string_view name) const { return FindPropertyType(name).has_value(); }
    std::optional<ShaderPropertyType> FindPropertyType(std::string_view name) const;
    int renderQueue() const { return m_renderQueue; }

protected:
    void DestroyNow() override;

private:
    std::vector<ShaderProperty> m_properties;
    int m_renderQueue;
};

} // namespace engine
