#include "net/MessageCipher.h"

#include "foundation/settings/ClientConfig.h"
#include "foundation/text/Utf8Text.h"
#include "net/TextConstantsConnection.h"
#include "net/VersionString.h"

#include <algorithm>
#include <stdexcept>

namespace net {

namespace {

std::span<const std::uint8_t> KeyBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Large enough that a typical message is one pass over the block.
constexpr std::size_t kBlockBytes = 4096;

// The same plain loop, compiled once for AVX2 and once for the baseline; the processor picks.
[[gnu::always_inline]] inline void XorLoop(
    std::uint8_t* __restrict out, const std::uint8_t* __restrict in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] ^= in[i];
}

[[gnu::target("avx2")]] void XorIntoAvx2(std::uint8_t* out, const std::uint8_t* in, std::size_t count)
{
    XorLoop(out, in, count);
}

void XorIntoBaseline(std::uint8_t* out, const std::uint8_t* in, std::size_t count)
{
    XorLoop(out, in, count);
}

using XorFunction = void (*)(std::uint8_t*, const std::uint8_t*, std::size_t);

XorFunction ChooseXor()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? XorIntoAvx2 : XorIntoBaseline;
}

void XorInto(std::uint8_t* out, const std::uint8_t* in, std::size_t count)
{
    static const XorFunction xorInto = ChooseXor();
    xorInto(out, in, count);
}

} // namespace

RepeatingKey::RepeatingKey(std::span<const std::uint8_t> key)
{
    if (key.empty())
        return;
    const std::size_t repeats = std::max<std::size_t>(1, (kBlockBytes + key.size() - 1) / key.size());
    m_block.reserve(repeats * key.size());
    for (std::size_t i = 0; i < repeats; ++i)
        m_block.insert(m_block.end(), key.begin(), key.end());
}

void RepeatingKey::Apply(std::span<std::uint8_t> data) const
{
    if (m_block.empty())
        return;
    for (std::size_t offset = 0; offset < data.size(); offset += m_block.size())
        XorInto(data.data() + offset, m_block.data(), std::min(m_block.size(), data.size() - offset));
}

void RepeatingXor(std::span<std::uint8_t> data, std::span<const std::uint8_t> key)
{
    RepeatingKey(key).Apply(data);
}

DefaultKey::DefaultKey()
{
    if (const foundation::ClientConfig* config = foundation::ClientConfig::Current())
        m_key = RepeatingKey(KeyBytes(config->scramblingKeyText));
}

DefaultKey::DefaultKey(std::string_view text)
    : m_key(KeyBytes(text))
{
}

void DefaultKey::Apply(std::span<std::uint8_t> data) const
{
    m_key.Apply(data);
}

void ServerKey::Set(std::string_view text)
{
    m_key = RepeatingKey(KeyBytes(text));
}

void ServerKey::Clear()
{
    m_key = RepeatingKey();
}

void ServerKey::Apply(std::span<std::uint8_t> data) const
{
    if (!HasKey())
        throw std::logic_error(std::string(TextConstants::CipherKeyMissing));
    m_key.Apply(data);
}

MessageCipher::MessageCipher(std::string_view defaultKeyText)
    : m_defaultKey(defaultKeyText)
{
}

std::vector<std::uint8_t> MessageCipher::Apply(std::vector<std::uint8_t> data) const
{
    ApplyInPlace(data);
    return data;
}

void MessageCipher::ApplyInPlace(std::span<std::uint8_t> data) const
{
    if (Active())
        m_serverKey.Apply(data);
    else
        m_defaultKey.Apply(data);
}

void MessageCipher::Reset()
{
    m_state = KeyState::NotAwaiting;
    m_serverKeyText.reset();
    m_serverKey.Clear();
}

void MessageCipher::UpdateFromVersion(std::string_view clientVersion, std::string_view serverVersion)
{
    const bool awaiting = !foundation::Utf8Text::IsNullOrWhiteSpace(serverVersion)
        && VersionString::Compare(clientVersion, serverVersion) > 0;
    m_state = awaiting ? KeyState::Awaiting : KeyState::NotAwaiting;
    if (!awaiting)
        Reset();
}

void MessageCipher::SetKey(std::string_view text)
{
    if (m_state != KeyState::Awaiting || text.empty())
        return;
    m_serverKeyText = std::string(text);
    m_serverKey.Set(text);
}

} // namespace net

