#include "foundation/text/TextSubstitutionTable.h"

#include "foundation/TextConstantsFoundation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using foundation::TextSubstitutionTable;

TEST(TextSubstitutionTable, GivesTheSubstituteOfEachKey)
{
    const TextSubstitutionTable table;
    // The codes a server sends and the texts a player reads, written out rather than taken from
    // the table's own constants.
    const std::pair<const char*, std::string_view> entries[] = {
        { "update_required", "A newer version of the client is required. Please update." },
        { "maintenance", "The server is down for maintenance. Please try again later." },
        { "account_locked", "This account cannot sign in. Please contact support." },
        { "server_full", "The server is full. Please try again in a few minutes." },
        { "session_expired", "Your session has expired. Please sign in again." },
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
