/*
 * Puts typed setters and getters in front of one ShaderPropertySheet, so that the holders deriving
 * from it share the same storage and fallback rules. Each setter stores under the given name, and
 * each getter asks the sheet for that name with a fallback for when nothing suitable is there. The
 * getters never write their fallbacks into the sheet, so values() shows just what was set.
 */
#pragma once

#include "engine/render/ShaderPropertySheet.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// The named shader inputs that materials and property blocks share. Values that were never set
// read as the holder's defaults for colours and matrices, and as zero, null or empty otherwise.
class ShaderProperties {
public:
    // A name has one slot whatever the type: SetColor followed by SetVector on the same name
    // leaves only the vector, and GetColor then gives the default colour.
    void SetColor(std::string_view name, Color value) { m_values.Set(name, value); }
    Color GetColor(std::string_view name) const { return m_values.Get(name, m_defaultColor); }
    void SetFloat(std::string_view name, float value) { m_values.Set(name, value); }
    // Converts from a stored int, so SetInt with 3 reads back here as 3.0. The other typed getters
    // do not convert.
    float GetFloat(std::string_view name) const { return m_values.GetNumber(name); }
    void SetInt(std::string_view name, int value) { m_values.Set(name, value); }
    int GetInt(std::string_view name) const { return m_values.GetInteger(name); }
    void SetVector(std::string_view name, Vector4 value) { m_values.Set(name, value); }
    Vector4 GetVector(std::string_view name) const { return m_values.Get(name, Vector4::zero()); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { m_values.Set(name, value); }
    Matrix4x4 GetMatrix(std::string_view name) const { return m_values.Get(name, m_defaultMatrix); }
    // A null texture is still stored as an entry, so the sheet's Contains is true for it although
    // GetTexture returns null.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { m_values.Set(name, std::move(texture)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const
    {
        return m_values.Get(name, std::shared_ptr<Texture>());
    }
    // Offset and scale share one vector beside the texture's own entry, so either can be set
    // before the texture, and setting one keeps the other. With nothing stored, the offset reads
    // as (0, 0) and the scale as (1, 1).
    void SetTextureOffset(std::string_view name, Vector2 offset) { m_values.SetTextureOffset(name, offset); }
    Vector2 GetTextureOffset(std::string_view name) const { return m_values.GetTextureOffset(name); }
    void SetTextureScale(std::string_view name, Vector2 scale) { m_values.SetTextureScale(name, scale); }
    Vector2 GetTextureScale(std::string_view name) const { return m_values.GetTextureScale(name); }
    void SetFloatArray(std::string_view name, std::vector<float> values) { m_values.Set(name, std::move(values)); }
    // Returns a copy of the whole array, as the vector and matrix array getters do; changing it
    // does not change the sheet.
    std::vector<float> GetFloatArray(std::string_view name) const { return m_values.Get(name, std::vector<float>()); }
    void SetVectorArray(std::string_view name, std::vector<Vector4> values) { m_values.Set(name, std::move(values)); }
    std::vector<Vector4> GetVectorArray(std::string_view name) const { return m_values.Get(name, std::vector<Vector4>()); }
    void SetMatrixArray(std::string_view name, std::vector<Matrix4x4> values) { m_values.Set(name, std::move(values)); }
    std::vector<Matrix4x4> GetMatrixArray(std::string_view name) const
    {
        return m_values.Get(name, std::vector<Matrix4x4>());
    }

    const ShaderPropertySheet& values() const { return m_values; }

protected:
    // Protected, so that only a derived holder can be built, and it must choose what unset colours
    // and matrices read as.
    ShaderProperties(Color defaultColor, const Matrix4x4& defaultMatrix)
        : m_defaultColor(defaultColor)
        , m_defaultMatrix(defaultMatrix)
    {
    }

    ShaderPropertySheet m_values;

private:
    Color m_defaultColor;
    Matrix4x4 m_defaultMatrix;
};

} // namespace engine
