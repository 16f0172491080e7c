/*
 * Keeps a file's bytes in one string and hands out views into it, as text or raw, without copying.
 */
#include "engine/content/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string content)
    : Object(std::move(name))
    , m_content(std::move(content))
{
}

std::string_view TextAsset::text() const
{
    std::string_view view = m_content;
    // For a file of the mark and "hi" this view has 2 characters, while bytes() and dataSize()
    // still count 5.
    if (view.starts_with("\xEF\xBB\xBF"))
        view.remove_prefix(3);
    return view;
}

std::span<const std::uint8_t> TextAsset::bytes() const
{
    return {reinterpret_cast<const std::uint8_t*>(m_content.data()), m_content.size()};
}

void TextAsset::DestroyNow()
{
    m_content = {};
    Object::DestroyNow();
}

} // namespace engine
