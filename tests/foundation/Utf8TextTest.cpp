/*
 * Checks text helpers that work on UTF-8 strings by character instead of by byte: length, cutting
 * from the left, trimming and comparison without regard to letter case. Bytes that form no
 * character are counted one by one and passed through as they are, so none of the helpers tested
 * on them repairs or drops anything.
 */
#include "foundation/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using foundation::Utf8Text;

// "é" is two bytes, "€" three, "😀" four.
const std::string Mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";

TEST(Utf8Text, CountsAndCutsWholeCharacters)
{
    // The bytes are 1 + 2 + 3 + 4 + 1 = 11, in five characters.
    EXPECT_EQ(Utf8Text::Length(Mixed), 5u);
    EXPECT_EQ(Utf8Text::Left(Mixed, 0), "");
    // Two characters are three bytes here; a cut at two bytes would split the é.
    EXPECT_EQ(Utf8Text::Left(Mixed, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8Text::Left(Mixed, 4), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A count beyond the end gives the whole text.
    EXPECT_EQ(Utf8Text::Left(Mixed, 99), Mixed);
}

TEST(Utf8Text, MalformedBytesCountAsOneCharacterEach)
{
    struct Case {
        const char* why;
        std::string text;
        std::size_t length;
    };
    // The cut lead counts differently from Utf8Decoder: E2 82 is two characters here, so "a" plus
    // the pair has length 3, while the decoder puts a single U+FFFD in place of the pair.
    const Case cases[] = {
        { "stray continuation bytes", "\x80\x80", 2 },
        { "a lead byte cut off at the end", "a\xE2\x82", 3 },
        { "an overlong encoding of '/'", "\xC0\xAF", 2 },
        { "an encoded surrogate", "\xED\xA0\x80", 3 },
        { "a byte that never starts a sequence", "\xFF" "b", 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Utf8Text::Length(c.text), c.length);
        // Cutting at the full length must give back the same bytes, so Length and Left have to
        // agree on what one character is.
        EXPECT_EQ(Utf8Text::Left(c.text, c.length), c.text);
        EXPECT_EQ(Utf8Text::TrimEnd(c.text), c.text);
    }
}

TEST(Utf8Text, TrimsUnicodeWhiteSpaceOnly)
{
    // No-break space, ideographic space, tab and line feed around the text.
    const std::string padded = "\xC2\xA0\t x \xE2\x82\xAC\n\xE3\x80\x80";
    // The blank between x and € stays, since only the ends are trimmed.
    EXPECT_EQ(Utf8Text::Trim(padded), "x \xE2\x82\xAC");
    EXPECT_EQ(Utf8Text::TrimEnd(padded), "\xC2\xA0\t x \xE2\x82\xAC");
    EXPECT_TRUE(Utf8Text::IsNullOrWhiteSpace("\xE2\x80\x83 \r\n"));
    EXPECT_TRUE(Utf8Text::IsNullOrWhiteSpace(""));
    EXPECT_FALSE(Utf8Text::IsNullOrWhiteSpace(" \xE2\x80\x8B ")); // zero-width space is not white space
}

TEST(Utf8Text, ComparesIgnoringLetterCase)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        { "Server Error", "sERVER eRROR", true },
        { "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", true },             // étÉ / ÉTÉ
        { "\xD0\xBE\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0", "\xD0\x9E\xD0\xA8\xD0\x98\xD0\x91\xD0\x9A\xD0\x90", true }, // Cyrillic
        { "\xCF\x83\xCF\x82", "\xCE\xA3\xCE\xA3", true },               // σς / ΣΣ
        { "abc", "abd", false },
        { "abc", "ab", false },
        { "\xC3\xA9", "e", false },
    };
    // Both orders are tried, so a text that is only the beginning of the other, such as "ab" and
    // "abc", must be found unequal whichever comes first.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Utf8Text::EqualsIgnoreCase(c.a, c.b), c.equal);
        EXPECT_EQ(Utf8Text::EqualsIgnoreCase(c.b, c.a), c.equal);
    }
}

} // namespace
