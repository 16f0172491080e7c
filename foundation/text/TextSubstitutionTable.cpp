#include "foundation/text/TextSubstitutionTable.h"

#include "foundation/TextConstantsFoundation.h"

namespace foundation {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Entries { {
    { TextConstants::HttpFieldNameA, TextConstants::SubstitutionText1 },
    { TextConstants::SubstitutionKey2, TextConstants::SubstitutionText2 },
    { TextConstants::HttpFieldNameB, TextConstants::SubstitutionText3 },
    { TextConstants::SubstitutionKey4, TextConstants::SubstitutionText4 },
    { TextConstants::SubstitutionKey5, TextConstants::SubstitutionText5 },
} };

constexpr bool KeysAreDistinct()
{
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        for (std::size_t j = i + 1; j < Entries.size(); ++j) {
            if (Entries[i].first == Entries[j].first)
                return false;
        }
    }
    return true;
}

// A duplicate key would make one of the entries unreachable.
static_assert(KeysAreDistinct());

} // namespace

TextSubstitutionTable::TextSubstitutionTable()
    : m_entries(Entries)
{
}

std::string_view TextSubstitutionTable::GetText(std::string_view text) const
{
    if (text.data() == nullptr)
        return text;
    for (const auto& [key, value] : m_entries) {
        if (key == text)
            return value;
    }
    return text;
}

} // namespace foundation
