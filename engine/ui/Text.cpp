/*
 * Holds a label's text and settings and answers questions about its size, layout and links from
 * caches filled on demand. Changes to the text or the rich-text switch raise textVersion, and each
 * cache stores the version it was made from, so a stale one is noticed at the next read. Other
 * settings have no version; they are compared by value in the keys. Parsed feeds both Measure and
 * textInfo, and textInfo in turn feeds the bounds and the link search.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/ui/ITextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <string>

namespace engine {

// The text itself is compared through its version number, which avoids comparing strings at each
// read. A new setting that affects layout must be added here, or textInfo keeps returning the old
// layout.
bool Text::LayoutKey::operator==(const LayoutKey& other) const
{
    const TextLayoutSettings& a = settings;
    const TextLayoutSettings& b = other.settings;
    return metricsGeneration == other.metricsGeneration && textVersion == other.textVersion
        && a.fontSize == b.fontSize && a.wordWrapping == b.wordWrapping && a.alignment == b.alignment
        && a.overflow == b.overflow && a.rect == b.rect;
}

Text::Text() = default;

Text::~Text() = default;

namespace {

std::shared_ptr<const Text::SpriteList>& DefaultSprites()
{
    // A local static is created at the first call, so it is ready even when another static
    // object's constructor asks for it.
    static std::shared_ptr<const Text::SpriteList> sprites;
    return sprites;
}

} // namespace

const Text::SpriteList& Text::spriteAsset() const
{
    // The result is a reference, so the empty list has to outlive the call.
    static const SpriteList none;
    if (m_sprites)
        return *m_sprites;
    return DefaultSprites() ? *DefaultSprites() : none;
}

void Text::SetDefaultSpriteAsset(std::shared_ptr<const SpriteList> sprites) { DefaultSprites() = std::move(sprites); }

void Text::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    ++m_caches->textVersion;
}

void Text::SetFontSize(float size)
{
    // Written as a negation so that NaN, which fails every comparison, is refused along with 0 and
    // negative sizes.
    if (!(size > 0.0f)) {
        Debug::LogError("Text: font size " + std::to_string(size) + " must be above 0; it stays "
            + std::to_string(m_fontSize));
        return;
    }
    m_fontSize = size;
}

void Text::SetRichText(bool enabled)
{
    if (enabled == m_richText)
        return;
    m_richText = enabled;
    ++m_caches->textVersion;
}

const ParsedText& Text::Parsed() const
{
    // parsedVersion starts at 0 and textVersion at 1, so the first read parses.
    if (m_caches->parsedVersion != m_caches->textVersion) {
        m_caches->parsed = TextLayout::Parse(m_text, m_richText);
        m_caches->parsedVersion = m_caches->textVersion;
    }
    return m_caches->parsed;
}

std::string Text::GetParsedText() const { return Utf8::Encode(Parsed().characters); }

TextLayoutSettings Text::Settings() const
{
    TextLayoutSettings settings;
    settings.fontSize = m_fontSize;
    settings.wordWrapping = m_wordWrapping;
    settings.alignment = m_alignment;
    settings.overflow = m_overflow;
    if (const RectTransform* rect = rectTransform())
        settings.rect = rect->rect();
    return settings;
}

Vector2 Text::Measure(float width) const
{
    // Every width that is not above 0 becomes exactly 0, so all unbounded requests share one key
    // and slot 0.
    width = width > 0.0f ? width : 0.0f;
    Measured& slot = m_caches->measured[width > 0.0f ? 1 : 0];
    const unsigned generation = TextMetrics::generation();
    // Alignment, overflow and the rectangle are not part of this key, because they do not change a
    // size measured at a given width.
    if (slot.textVersion != m_caches->textVersion || slot.metricsGeneration != generation || slot.fontSize != m_fontSize
        || slot.width != width) {
        slot = Measured { m_caches->textVersion, generation, m_fontSize, width,
            TextLayout::Measure(Parsed(), m_fontSize, width, TextMetrics::Current()) };
    }
    return slot.size;
}

float Text::preferredWidth() const { return Measure(0.0f).x; }

float Text::preferredHeight() const { return Measure(m_wordWrapping ? Settings().rect.width : 0.0f).y; }

Vector2 Text::GetPreferredValues() const { return { preferredWidth(), preferredHeight() }; }

Vector2 Text::GetPreferredValues(float width, float) const { return Measure(m_wordWrapping ? width : 0.0f); }

Vector2 Text::GetPreferredValues(std::string_view text) const { return GetPreferredValues(text, 0.0f, 0.0f); }

Vector2 Text::GetPreferredValues(std::string_view text, float width, float) const
{
    // This text is not the label's own, so it is parsed and measured anew at each call and leaves
    // the caches alone.
    const ParsedText parsed = TextLayout::Parse(text, m_richText);
    return TextLayout::Measure(parsed, m_fontSize, m_wordWrapping ? width : 0.0f, TextMetrics::Current());
}

const TextInfo& Text::textInfo() const
{
    LayoutKey key { Settings(), TextMetrics::generation(), m_caches->textVersion };
    if (!m_caches->infoValid || !(key == m_caches->infoKey)) {
        m_caches->info = TextLayout::Layout(Parsed(), key.settings, TextMetrics::Current());
        m_caches->infoKey = key;
        m_caches->infoValid = true;
    }
    return m_caches->info;
}

void Text::ForceMeshUpdate(bool, bool forceTextReparsing)
{
    // No text version is 0, as they count up from 1, so this makes the next Parsed call parse
    // again.
    if (forceTextReparsing)
        m_caches->parsedVersion = 0;
    m_caches->infoValid = false;
    (void)textInfo();
}

Bounds Text::textBounds() const
{
    const TextInfo& info = textInfo();
    bool any = false;
    Vector2 low;
    Vector2 high;
    for (const TextCharacterInfo& character : info.characterInfo) {
        if (!character.isVisible)
            continue;
        // The first visible character sets the box by itself; starting from a zero box would
        // stretch it to the pivot.
        low = any ? Vector2::Min(low, character.bottomLeft) : character.bottomLeft;
        high = any ? Vector2::Max(high, character.topRight) : character.topRight;
        any = true;
    }
    if (!any)
        return Bounds();
    Bounds bounds;
    bounds.SetMinMax(Vector3(low), Vector3(high));
    return bounds;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const
{
    const RectTransform* rect = rectTransform();
    if (!rect)
        return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local))
        return -1;
    for (const TextCharacterInfo& character : textInfo().characterInfo) {
        // Characters without width, such as line breaks and those on hidden lines, have no area to
        // hit.
        if (character.linkIndex < 0 || character.topRight.x <= character.bottomLeft.x)
            continue;
        if (local.x >= character.bottomLeft.x && local.x <= character.topRight.x && local.y >= character.bottomLeft.y
            && local.y <= character.topRight.y)
            return character.linkIndex;
    }
    return -1;
}

} // namespace engine
