#include "foundation/CompositeFormat.h"
#include "foundation/VectorText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using foundation::VectorText;

// Switches the C locale to one with a decimal comma, when the system has one.
class CommaLocale {
public:
    CommaLocale()
        : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : { "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8" }) {
            if (std::setlocale(LC_ALL, name))
                break;
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

TEST(VectorText, RoundTripsWhateverTheSystemLocale)
{
    const CommaLocale locale;
    const Vector3 vector(1.5f, -0.1f, 12345.678f);
    const auto texts = VectorText::ToStrings(vector);
    EXPECT_EQ(texts[0], "1.5");
    EXPECT_EQ(texts[1], "-0.1");
    const auto back = VectorText::FromStrings(std::vector<std::string>(texts.begin(), texts.end()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, vector.x);
    EXPECT_EQ(back->y, vector.y);
    EXPECT_EQ(back->z, vector.z);
    EXPECT_EQ(VectorText::ToFloatArray(vector), (std::array<float, 3> { 1.5f, -0.1f, 12345.678f }));
}

TEST(VectorText, ReadsThreePartsOrGivesZero)
{
    const auto two = VectorText::FromStrings(std::vector<std::string> { "1", "2" });
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, Vector3::zero());
    const auto four = VectorText::FromStrings(std::vector<std::string> { "1", "2", "3", "x" });
    ASSERT_TRUE(four);
    EXPECT_EQ(*four, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(*VectorText::FromStrings({}), Vector3::zero());
}

TEST(VectorText, APartThatIsNotANumberFailsTheRead)
{
    const auto bad = VectorText::FromStrings(std::vector<std::string> { "1", "two", "3" });
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.Error().find("two"), std::string::npos);
}

TEST(CompositeFormat, FillsNumberedHoles)
{
    using foundation::CompositeFormat;
    EXPECT_EQ(CompositeFormat::Format("{0}{1}{2}", { "a", "0", "1" }), "a01");
    EXPECT_EQ(CompositeFormat::Format("{1} at {0}, {{kept}}", { "x", "y" }), "y at x, {kept}");
    EXPECT_EQ(CompositeFormat::Format("{2} {x} {", { "a" }), "{2} {x} {"); // holes without an argument stay
}

} // namespace
