/*
 * Converts between stored ints and floats, and packs a texture's scale and offset into one vector.
 * Both setters read that vector, change their half and store it again.
 */
#include "engine/render/ShaderPropertySheet.h"

namespace engine {

float ShaderPropertySheet::GetNumber(std::string_view name) const
{
    if (const float* value = Find<float>(name))
        return *value;
    if (const int* value = Find<int>(name))
        return static_cast<float>(*value);
    return 0.0f;
}

int ShaderPropertySheet::GetInteger(std::string_view name) const
{
    if (const int* value = Find<int>(name))
        return *value;
    // The cast drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2.
    if (const float* value = Find<float>(name))
        return static_cast<int>(*value);
    return 0;
}

Vector4 ShaderPropertySheet::GetScaleOffset(std::string_view textureName) const
{
    // Without a stored vector the texture is neither scaled nor shifted.
    return Get(ScaleOffsetName(textureName), Vector4 {1.0f, 1.0f, 0.0f, 0.0f});
}

Vector2 ShaderPropertySheet::GetTextureScale(std::string_view textureName) const
{
    const Vector4 st = GetScaleOffset(textureName);
    return {st.x, st.y};
}

Vector2 ShaderPropertySheet::GetTextureOffset(std::string_view textureName) const
{
    const Vector4 st = GetScaleOffset(textureName);
    return {st.z, st.w};
}

void ShaderPropertySheet::SetTextureScale(std::string_view textureName, Vector2 scale)
{
    // Starting from the current vector keeps the offset: a scale of (2, 3) on an untouched texture
    // stores (2, 3, 0, 0).
    Vector4 st = GetScaleOffset(textureName);
    st.x = scale.x;
    st.y = scale.y;
    Set(ScaleOffsetName(textureName), st);
}

void ShaderPropertySheet::SetTextureOffset(std::string_view textureName, Vector2 offset)
{
    Vector4 st = GetScaleOffset(textureName);
    st.z = offset.x;
    st.w = offset.y;
    Set(ScaleOffsetName(textureName), st);
}

} // namespace engine
