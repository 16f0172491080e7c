#include "foundation/TextSubstitutionTable.h"

#include "foundation/TextConstantsFoundation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using foundation::TextSubstitutionTable;

TEST(TextSubstitutionTable, GivesTheSubstituteOfEachKey)
{
    const TextSubstitutionTable table;
    const std::pair<std::string_view, std::string_view> entries[] = {
        { TextConstants::HttpFieldNameA, TextConstants::SubstitutionText1 },
        { TextConstants::SubstitutionKey2, TextConstants::SubstitutionText2 },
        { TextConstants::HttpFieldNameB, TextConstants::SubstitutionText3 },
        { TextConstants::SubstitutionKey4, TextConstants::SubstitutionText4 },
        { TextConstants::SubstitutionKey5, TextConstants::SubstitutionText5 },
    };
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        // A key given as a text of the caller's own, as a server reply is.
        const std::string code(key);
        EXPECT_EQ(table.GetText(code), value);
    }
}

TEST(TextSubstitutionTable, ReturnsAnyOtherTextItself)
{
    const TextSubstitutionTable table;
    const std::string other = "unknown_code";
    std::string upper(TextConstants::SubstitutionKey2);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string* texts[] = { &other, &upper };
    for (const std::string* text : texts) {
        SCOPED_TRACE(*text);
        const std::string_view result = table.GetText(*text);
        EXPECT_EQ(result.data(), text->data()); // the caller can tell that there is no substitute
    }
    EXPECT_EQ(table.GetText(std::string_view()).data(), nullptr);
}

} // namespace
