#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Text drawn in the scene (name plates), laid out by a renderer from these settings. A font
// size of 0 means the font's own size; sizes are never negative (clamped).
class TextMesh : public Component {
public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size > 0 ? size : 0; }
    // World units per font pixel, scaled by a renderer.
    float characterSize() const { return m_characterSize; }
    void SetCharacterSize(float size) { m_characterSize = Mathf::Max(size, 0.0f); }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    TextAnchor anchor() const { return m_anchor; }
    void SetAnchor(TextAnchor anchor) { m_anchor = anchor; }
    TextAlignment alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

private:
    std::string m_text;
    int m_fontSize = 0;
    float m_characterSize = 1.0f;
    float m_lineSpacing = 1.0f;
    TextAnchor m_anchor = TextAnchor::UpperLeft;
    TextAlignment m_alignment = TextAlignment::Left;
    Color m_color = Color::white();
};

} // namespace engine
