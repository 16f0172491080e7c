/*
 * Checks how bytes are turned into valid UTF-8: correct sequences come back unchanged, and broken
 * ones are replaced by U+FFFD, which the table writes as R.
 */
#include "foundation/text/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using foundation::Utf8Decoder;

std::string Decode(const std::string& bytes)
{
    // The length comes from the string, not from a terminating zero.
    return Utf8Decoder::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

const std::string R = "\xEF\xBF\xBD"; // U+FFFD

TEST(Utf8Decoder, KeepsValidTextAndReplacesEachMaximalBadSubpart)
{
    struct Case {
        const char* why;
        std::string bytes;
        std::string expected;
    };
    // The number of replacements depends on how far a sequence was still possible. E2 82 could
    // begin a three-byte character, so the cut pair gives one R. In ED A0 80 the A0 may not follow
    // ED, so ED is replaced alone, and then A0 and 80 as stray bytes, which makes three.
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"ASCII", "{\"a\":1}", "{\"a\":1}"},
        {"two-, three- and four-byte characters", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"largest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"a byte that never starts a character", "a\xFF" "b", "a" + R + "b"},
        {"stray continuation byte", "\x80", R},
        {"cut three-byte sequence at the end", "x\xE2\x82", "x" + R},
        {"cut four-byte sequence before ASCII", "\xF0\x9F\x98z", R + "z"},
        {"overlong two-byte form: C0 is never a lead", "\xC0\xAF", R + R},
        {"overlong three-byte form", "\xE0\x80\xAF", R + R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"lead followed by a new lead", "\xC3\xC3\xA9", R + "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Decode(c.bytes), c.expected);
    }
}

} // namespace
