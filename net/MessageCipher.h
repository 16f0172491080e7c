#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// XORs the data in place with the key repeated from its first byte; an empty key leaves the
// data unchanged. XOR is its own inverse: the one call scrambles and unscrambles.
void RepeatingXor(std::span<std::uint8_t> data, std::span<const std::uint8_t> key);

// A key repeated into a block of a few kilobytes once, so that scrambling a message is one plain
// loop per block. The block is a whole number of keys long, so each block starts again at the
// key's first byte.
class RepeatingKey {
public:
    RepeatingKey() = default;
    explicit RepeatingKey(std::span<const std::uint8_t> key);

    bool Empty() const { return m_block.empty(); }
    void Apply(std::span<std::uint8_t> data) const;

private:
    std::vector<std::uint8_t> m_block;
};

// The default key: the UTF-8 form of the configured key text, in force from every connect.
class DefaultKey {
public:
    // From the key text of ClientConfig::Current (empty when no record is loaded).
    DefaultKey();
    explicit DefaultKey(std::string_view text);

    void Apply(std::span<std::uint8_t> data) const;

private:
    RepeatingKey m_key;
};

// The key the server sends in its login reply.
class ServerKey {
public:
    void Set(std::string_view text);
    void Clear();
    bool HasKey() const { return !m_key.Empty(); }
    // Throws std::logic_error (CipherKeyMissing) when there is no key.
    void Apply(std::span<std::uint8_t> data) const;

private:
    RepeatingKey m_key;
};

// Holds the two scrambling keys of the connection and decides which one is in force. The
// server's key takes over only once the version check found the client newer than the version
// the server names, and lasts until the next connect or close. Main thread only.
class MessageCipher {
public:
    MessageCipher() = default;
    explicit MessageCipher(std::string_view defaultKeyText);

    // Scrambles or unscrambles the bytes with the key in force.
    [[nodiscard]] std::vector<std::uint8_t> Apply(std::vector<std::uint8_t> data) const;
    void ApplyInPlace(std::span<std::uint8_t> data) const;

    // Back to the default key; forgets the server's key.
    void Reset();
    // Starts awaiting the server's key when the server version is not blank and older than the
    // client's; else resets. An active server key stays while awaiting again.
    void UpdateFromVersion(std::string_view clientVersion, std::string_view serverVersion);
    bool IsAwaitingKey() const { return m_state == KeyState::Awaiting; }
    // Makes a non-empty text the server key while awaiting one; ignored otherwise.
    void SetKey(std::string_view text);

    // Whether the server's key is awaited (a key may then be set).
    enum class KeyState : std::int32_t { NotAwaiting = 0, Awaiting = 1 };
    KeyState State() const { return m_state; }
    // True while the server's key is in force.
    bool Active() const { return m_serverKey.HasKey(); }
    const std::optional<std::string>& ServerKeyText() const { return m_serverKeyText; }

private:
    KeyState m_state = KeyState::NotAwaiting;
    DefaultKey m_defaultKey;
    ServerKey m_serverKey;
    std::optional<std::string> m_serverKeyText;
};

} // namespace net
