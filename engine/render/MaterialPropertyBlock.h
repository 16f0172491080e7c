#pragma once

#include "engine/render/ShaderProperties.h"

namespace engine {

// Values that a renderer applies over its materials without making material copies. A plain
// value: copying a block copies its values. Unset values read as zero (colours as clear).
class MaterialPropertyBlock : public ShaderProperties {
public:
    MaterialPropertyBlock()
        : ShaderProperties(Color::clear(), Matrix4x4::zero())
    {
    }

    bool isEmpty() const { return m_values.empty(); }
    void Clear() { m_values.Clear(); }
    bool HasProperty(std::string_view name) const { return m_values.Contains(name); }
};

} // namespace engine
