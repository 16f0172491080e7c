#include "net/TextMatch.h"

#include "foundation/text/Utf8Text.h"

#include <algorithm>
#include <vector>

namespace net {

namespace {

std::vector<char32_t> UpperCharacters(std::string_view text)
{
    std::vector<char32_t> characters;
    characters.reserve(text.size());
    for (std::size_t index = 0; index < text.size();)
        characters.push_back(foundation::Utf8Text::ToUpper(foundation::Utf8Text::Next(text, index)));
    return characters;
}

bool Contains(const std::vector<char32_t>& upperText, std::string_view fragment)
{
    const auto upperFragment = UpperCharacters(fragment);
    return std::search(upperText.begin(), upperText.end(), upperFragment.begin(), upperFragment.end())
        != upperText.end();
}

} // namespace

bool TextMatch::ContainsIgnoreCase(std::string_view text, std::string_view fragment)
{
    return fragment.empty() || Contains(UpperCharacters(text), fragment);
}

bool TextMatch::ContainsAnyIgnoreCase(std::string_view text, std::span<const std::string_view> keywords)
{
    if (text.empty())
        return false;
    const auto upperText = UpperCharacters(text);
    return std::any_of(keywords.begin(), keywords.end(),
        [&upperText](std::string_view keyword) { return Contains(upperText, keyword); });
}

} // namespace net
