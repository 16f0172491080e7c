#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Texture;

using ShaderValue = std::variant<Color, float, int, Vector4, Matrix4x4, std::shared_ptr<Texture>,
    std::vector<float>, std::vector<Vector4>, std::vector<Matrix4x4>>;

// Named shader inputs, as a material or a property block holds them. A texture's scale and
// offset live beside it as the vector "<name>_ST" (scale in x and y, offset in z and w).
// Reading a name that holds no value of the asked type gives the fallback.
class ShaderPropertySheet {
public:
    template<typename T>
    void Set(std::string_view name, T value)
    {
        m_values.insert_or_assign(std::string(name), ShaderValue(std::move(value)));
    }
    template<typename T>
    const T* Find(std::string_view name) const
    {
        auto found = m_values.find(name);
        return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    }
    template<typename T>
    T Get(std::string_view name, T fallback) const
    {
        const T* value = Find<T>(name);
        return value ? *value : fallback;
    }
    // Floats and ints read as each other (ints truncate), as shaders see both as numbers.
    float GetNumber(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    bool Contains(std::string_view name) const { return m_values.find(name) != m_values.end(); }
    bool empty() const { return m_values.empty(); }
    void Clear() { m_values.clear(); }
    const std::map<std::string, ShaderValue, std::less<>>& values() const { return m_values; }

    static std::string ScaleOffsetName(std::string_view textureName) { return std::string(textureName) + "_ST"; }
    Vector2 GetTextureScale(std::string_view textureName) const;
    Vector2 GetTextureOffset(std::string_view textureName) const;
    void SetTextureScale(std::string_view textureName, Vector2 scale);
    void SetTextureOffset(std::string_view textureName, Vector2 offset);

private:
    Vector4 GetScaleOffset(std::string_view textureName) const;

    std::map<std::string, ShaderValue, std::less<>> m_values;
};

} // namespace engine
