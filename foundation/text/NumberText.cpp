#include "foundation/text/NumberText.h"

#include "foundation/text/Utf8Text.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

namespace foundation {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

template<typename T>
std::string FormatShortest(T value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The special texts; `negative` tells whether a minus sign came before the text.
std::optional<float> ParseSpecial(std::string_view text, bool negative)
{
    if (Utf8Text::EqualsIgnoreCase(text, "Infinity"))
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (Utf8Text::EqualsIgnoreCase(text, "NaN"))
        return std::numeric_limits<float>::quiet_NaN();
    return std::nullopt;
}

} // namespace

std::string NumberText::FormatFloat(float value)
{
    return FormatShortest(value);
}

std::string NumberText::FormatDouble(double value)
{
    return FormatShortest(value);
}

std::optional<int> NumberText::ParseInt(std::string_view text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigit(text.front()))
        return std::nullopt;
    long long magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> NumberText::ParseFloat(std::string_view text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (auto special = ParseSpecial(text, negative))
        return special;

    // Rebuild the number without group separators, in the form from_chars reads. Note the
    // decimal magnitude on the way: it tells an overflow from an underflow.
    std::string plain = negative ? "-" : "";
    std::size_t i = 0;
    std::size_t digits = 0;
    long long integerDigits = 0; // without leading zeros
    long long fractionZeros = 0; // zeros after the mark before the first other digit
    bool fractionNonZero = false;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0)); ++i) {
        if (text[i] == ',')
            continue;
        plain += text[i];
        ++digits;
        if (integerDigits > 0 || text[i] != '0')
            ++integerDigits;
    }
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            plain += text[i];
            fractionNonZero = fractionNonZero || text[i] != '0';
            if (!fractionNonZero)
                ++fractionZeros;
        }
    }
    if (digits == 0)
        return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain += text[i++];
        }
        const std::size_t exponentStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            plain += text[i];
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000LL);
        }
        if (i == exponentStart)
            return std::nullopt;
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return std::nullopt;

    float value = 0.0f;
    const char* end = plain.data() + plain.size();
    const auto result = std::from_chars(plain.data(), end, value);
    if (result.ec == std::errc::result_out_of_range) {
        const long long magnitude = integerDigits > 0 ? integerDigits - 1 + exponent : exponent - fractionZeros - 1;
        if (magnitude >= 0)
            return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return negative ? -0.0f : 0.0f;
    }
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace foundation
