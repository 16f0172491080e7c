/*
 * Checks the conversion of vectors to and from text, and the filling of numbered holes in a
 * format. The vector texts must use a decimal point whatever the locale, so one test runs under a
 * locale with a comma. That locale is process-wide, and a scope object sets it and puts the
 * previous one back.
 */
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/VectorText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using foundation::VectorText;

// Switches the C and C++ locales to one with a decimal comma, when the system has one.
class CommaLocale {
public:
    // The query returns a pointer into storage that later setlocale calls may overwrite, hence the
    // copy into a string. The default-constructed m_previous already holds the current global
    // locale, so the destructor restores the right one even when no name in the list is installed.
    CommaLocale()
        : m_previousC(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : { "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8" }) {
            try {
                // An uninstalled name throws in the std::locale constructor, before the global
                // locale is touched, and the next name is tried. Setting a named locale globally
                // sets the C locale too.
                m_previous = std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            m_name = name;
            break;
        }
    }
    ~CommaLocale()
    {
        // The C++ locale goes first, because setting it can change the C locale as well; the saved
        // C locale then has the last word.
        std::locale::global(m_previous);
        std::setlocale(LC_ALL, m_previousC.c_str());
    }

    // The locale that was set, or empty when the system has none with a decimal comma.
    const std::string& name() const { return m_name; }

private:
    std::locale m_previous;
    std::string m_previousC;
    std::string m_name;
};

TEST(VectorText, RoundTripsWhateverTheSystemLocale)
{
    const CommaLocale locale;
    if (locale.name().empty())
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps.sh generates de_DE.UTF-8)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << locale.name();
    const Vector3 vector(1.5f, -0.1f, 12345.678f);
    const auto texts = VectorText::ToStrings(vector);
    EXPECT_EQ(texts[0], "1.5");
    EXPECT_EQ(texts[1], "-0.1");
    const auto back = VectorText::FromStrings(std::vector<std::string>(texts.begin(), texts.end()));
    ASSERT_TRUE(back);
    // Exact comparison: the texts must carry enough digits to give back the very same floats.
    EXPECT_EQ(back->x, vector.x);
    EXPECT_EQ(back->y, vector.y);
    EXPECT_EQ(back->z, vector.z);
    EXPECT_EQ(VectorText::ToFloatArray(vector), (std::array<float, 3> { 1.5f, -0.1f, 12345.678f }));
}

TEST(VectorText, ReadsThreePartsOrGivesZero)
{
    const auto two = VectorText::FromStrings(std::vector<std::string> { "1", "2" });
    ASSERT_TRUE(two);
    // Too few parts is a successful read of zero, not an error.
    EXPECT_EQ(*two, Vector3::zero());
    const auto four = VectorText::FromStrings(std::vector<std::string> { "1", "2", "3", "x" });
    ASSERT_TRUE(four);
    // The fourth part is ignored without being parsed, or its "x" would fail the read.
    EXPECT_EQ(*four, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(*VectorText::FromStrings({}), Vector3::zero());
}

TEST(VectorText, APartThatIsNotANumberFailsTheRead)
{
    const auto bad = VectorText::FromStrings(std::vector<std::string> { "1", "two", "3" });
    ASSERT_FALSE(bad);
    // The error quotes the part that could not be read.
    EXPECT_NE(bad.Error().find("two"), std::string::npos);
}

TEST(CompositeFormat, FillsNumberedHoles)
{
    using foundation::CompositeFormat;
    EXPECT_EQ(CompositeFormat::Format("{0}{1}{2}", { "a", "0", "1" }), "a01");
    EXPECT_EQ(CompositeFormat::Format("{1} at {0}, {{kept}}", { "x", "y" }), "y at x, {kept}");
    // {2} is beyond the single argument, {x} is not a number and the last brace is never closed,
    // so all three stay as written.
    EXPECT_EQ(CompositeFormat::Format("{2} {x} {", { "a" }), "{2} {x} {"); // holes without an argument stay
}

} // namespace
