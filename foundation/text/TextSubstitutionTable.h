#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace foundation {

// The texts to show in place of a few server codes. Immutable after construction.
class TextSubstitutionTable {
public:
    TextSubstitutionTable();

    // The substitute for the text, or the text itself: the returned view then has the argument's
    // own data pointer, so `result.data() == text.data()` tells a caller that there was none.
    // A null view (default-constructed, data() == nullptr) comes back as it is. Keys compare
    // exactly (ordinal, case kept).
    std::string_view GetText(std::string_view text) const;

private:
    std::array<std::pair<std::string_view, std::string_view>, 5> m_entries;
};

} // namespace foundation
