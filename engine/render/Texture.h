#pragma once

#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// The base of every texture asset: its size in pixels and how it is sampled. Textures are shared
// through std::shared_ptr; destroying one turns it dead and lets a derived type drop its pixels.
class Texture : public Object {
public:
    Texture() = default;
    explicit Texture(std::string name)
        : Object(std::move(name))
    {
    }
    ~Texture() override = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    FilterMode filterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode) { m_filterMode = mode; }
    TextureWrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_wrapMode = mode; }

protected:
    // Negative sizes are stored as zero.
    void SetSize(int width, int height)
    {
        m_width = width > 0 ? width : 0;
        m_height = height > 0 ? height : 0;
    }

private:
    int m_width = 0;
    int m_height = 0;
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
};

} // namespace engine
