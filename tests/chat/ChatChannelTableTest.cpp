/*
 * Checks the static lookups of the chat channel table: from a channel number to its name, tag and
 * labels, and from an alias, a numeric code or a line's prefix back to a number. Channel 0 is the
 * answer when nothing matches, so the tests set matches beside near misses. There is no fixture,
 * because the calls under test are static and need no setup.
 */
#include "chat/ChatChannelTable.h"
#include "chat/TextConstantsChat.h"
#include "ui/TextConstantsChatPanels.h"

#include "net/TextConstantsGate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using chat::ChatChannelTable;

TEST(ChatChannelTable, NamesTagsAndLabelsFallBackToChannelZero)
{
    EXPECT_FALSE(ChatChannelTable::NameById(0));
    EXPECT_FALSE(ChatChannelTable::NameById(7));
    EXPECT_EQ(ChatChannelTable::NameById(1), TextConstants::MessageMarker);
    EXPECT_EQ(ChatChannelTable::TagOrFallback(9), ChatChannelTable::TagOrFallback(0));
    EXPECT_EQ(ChatChannelTable::StyledLabel(0), "");
    // An unknown number gets a full label built from channel 0's style and tag, while channel 0
    // itself, checked just above, gets an empty one.
    EXPECT_EQ(ChatChannelTable::StyledLabel(9),
        std::string(TextConstants::ChatLabelOpen) + std::string(TextConstants::ChatStyle0) + std::string(TextConstants::ChatLabelMiddle)
            + std::string(TextConstants::ChatTag0) + std::string(TextConstants::ChatLabelClose));
    EXPECT_EQ(ChatChannelTable::KindLabel(0), TextConstants::ItemListText);
    EXPECT_EQ(ChatChannelTable::KindLabel(4), TextConstants::ItemListText);
    EXPECT_EQ(ChatChannelTable::KindLabel(2), TextConstants::ChatKindLabel2);
}

TEST(ChatChannelTable, AliasesIgnoreBlanksAndCaseAndCodesPlaceTheRest)
{
    struct Case {
        std::string text;
        std::optional<std::int64_t> code;
        std::int32_t channel;
    };
    // 1020 and 1036 lie one step of 16 apart and both give channel 2. 988 is on the same grid
    // (1020 - 32), so only the lower bound rejects it.
    const Case cases[] = {
        { "  GUILD ", std::nullopt, 3 },
        { "Trade", std::nullopt, 2 },
        { "whisper", std::nullopt, 0 },
        { "nothing", 2147483647, 1 },
        { "nothing", 1020, 2 },
        { "nothing", 988, 0 }, // below the series
        { "nothing", 1019, 0 }, // not a step of 16
        { "nothing", std::nullopt, 0 },
        { "", 1036, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChatChannelTable::FromAlias(c.text, c.code), c.channel);
    }
    EXPECT_TRUE(ChatChannelTable::IsKindName("TradeChat"));
    EXPECT_TRUE(ChatChannelTable::IsKindName("market"));
    EXPECT_FALSE(ChatChannelTable::IsKindName("whisper")) << "channel 0's alias";
    EXPECT_FALSE(ChatChannelTable::IsKindName(""));
    EXPECT_TRUE(ChatChannelTable::IsAlias("clan"));
    EXPECT_FALSE(ChatChannelTable::IsAlias("private"));
}

TEST(ChatChannelTable, AHistoryLineFindsItsChannelByItsPrefix)
{
    struct Case {
        const char* text;
        std::int32_t channel;
    };
    // A prefix is found after leading blanks or after a closed markup tag, in upper or lower case,
    // and either in brackets or followed by a colon.
    const Case cases[] = {
        { "[Trade] cheap swords", 2 },
        { "   guild: meet at noon", 3 },
        { "<color=#80E080>[Guild] tonight", 3 }, // markup before the text
        { "<color=#80E080[guild] no closing", 0 }, // no '>': matched unchanged
        { "<color=#80E080>", 0 }, // nothing after '>': matched unchanged
        { "hello there", 0 },
        { "", 0 },
        { "[private] never by prefix", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChatChannelTable::ChannelFromText(c.text), c.channel);
    }
}

} // namespace
