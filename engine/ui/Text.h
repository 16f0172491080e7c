#pragma once

#include "engine/core/Transient.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Sprite;

// A text label. The text is kept as given, rich-text tags included; sizes come from
// TextMetrics (tags take no room), so they are the same on every machine. Layout is computed
// when read and kept until the text, the settings, the rectangle or the metrics change.
class Text : public Graphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    float fontSize() const { return m_fontSize; }
    // Must be above 0.
    void SetFontSize(float size);
    TextAlignmentOptions alignment() const { return m_alignment; }
    void SetAlignment(TextAlignmentOptions alignment) { m_alignment = alignment; }
    bool enableWordWrapping() const { return m_wordWrapping; }
    void SetEnableWordWrapping(bool enabled) { m_wordWrapping = enabled; }
    TextOverflowModes overflowMode() const { return m_overflow; }
    void SetOverflowMode(TextOverflowModes mode) { m_overflow = mode; }
    bool richText() const { return m_richText; }
    void SetRichText(bool enabled);

    // The text without its tags.
    std::string GetParsedText() const;
    // The characters without their tags, with the style each is drawn in (characterInfo's indexes).
    const ParsedText& parsedText() const { return Parsed(); }
    // The widest line when only line breaks wrap, and the height of the text wrapped at the
    // rectangle's width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    Vector2 GetPreferredValues() const;
    // Wrapped at `width` (0 or less: unbounded); the height argument does not constrain.
    Vector2 GetPreferredValues(float width, float height) const;
    Vector2 GetPreferredValues(std::string_view text) const;
    Vector2 GetPreferredValues(std::string_view text, float width, float height) const;

    // The box around the visible characters in local space; empty (zero extents) without any.
    Bounds textBounds() const;
    bool isTextOverflowing() const { return textInfo().overflowing; }
    const TextInfo& textInfo() const;
    // Lays the text out now.
    void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);

    // The sprites that <sprite=N> tags show, by N: the text's own list when it has one, else the
    // default list (empty until the game sets one). A tag whose index has no sprite takes its
    // room and shows nothing.
    using SpriteList = std::vector<std::shared_ptr<Sprite>>;
    const SpriteList& spriteAsset() const;
    void SetSpriteAsset(std::shared_ptr<const SpriteList> sprites) { m_sprites = std::move(sprites); }
    static void SetDefaultSpriteAsset(std::shared_ptr<const SpriteList> sprites);

    // The index in textInfo().linkInfo of the link under the screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

private:
    const ParsedText& Parsed() const;
    TextLayoutSettings Settings() const;
    // The size of the text wrapped at `width` (0: unbounded), kept for the last width asked;
    // layout asks for the same sizes many times a frame.
    Vector2 Measure(float width) const;

    std::string m_text;
    float m_fontSize = 36.0f;
    TextAlignmentOptions m_alignment = TextAlignmentOptions::TopLeft;
    TextOverflowModes m_overflow = TextOverflowModes::Overflow;
    bool m_wordWrapping = true;
    bool m_richText = true;
    std::shared_ptr<const SpriteList> m_sprites;

    struct LayoutKey {
        TextLayoutSettings settings;
        unsigned metricsGeneration = 0;
        unsigned textVersion = 0;
        bool operator==(const LayoutKey& other) const;
    };
    struct Measured {
        unsigned textVersion = 0;
        unsigned metricsGeneration = 0;
        float fontSize = 0.0f;
        float width = -1.0f;
        Vector2 size;
    };
    // Not copied: a copy lays itself out in its own rectangle.
    struct Caches {
        unsigned textVersion = 1;
        ParsedText parsed;
        unsigned parsedVersion = 0;
        TextInfo info;
        LayoutKey infoKey;
        bool infoValid = false;
        // Slot 0 for the unbounded width, slot 1 for the last bounded one.
        Measured measured[2];
    };
    mutable Transient<Caches> m_caches;
};

} // namespace engine
