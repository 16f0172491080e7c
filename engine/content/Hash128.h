#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit value naming one version of a bundle. The all-zero value is "no hash" (isValid false).
// Text form: 32 lower-case hex digits, the high 64 bits first.
class Hash128 {
public:
    constexpr Hash128() = default;
    constexpr Hash128(std::uint64_t high, std::uint64_t low) : m_high(high), m_low(low) { }

    // 32 hex digits in either case; anything else gives the invalid (zero) hash.
    static Hash128 Parse(std::string_view text);

    // The content hash of bundle files. It is an integrity check against damaged or mixed-up
    // downloads, not a defence against forgery. Two lanes of the 64-bit multiply-rotate round
    // lane = rotl(lane + word * P2, 31) * P1 take the little-endian 64-bit words of the input in
    // turn (even words to the first lane, odd to the second); the last partial 16-byte block is
    // zero-padded. The length is then folded into both lanes, the lanes are cross-added and each
    // gets a 64-bit avalanche mix (shift-xor-multiply) so every input bit reaches every output bit.
    static Hash128 Compute(std::span<const std::uint8_t> bytes);

    constexpr std::uint64_t high() const { return m_high; }
    constexpr std::uint64_t low() const { return m_low; }
    constexpr bool isValid() const { return m_high != 0 || m_low != 0; }
    std::string ToString() const;

    constexpr bool operator==(const Hash128&) const = default;
    constexpr auto operator<=>(const Hash128&) const = default;

private:
    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0;
};

} // namespace engine
