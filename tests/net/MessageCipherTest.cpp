#include "net/MessageCipher.h"

#include "foundation/settings/ClientConfig.h"

#include "tests/support/FakeGameServer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using net::MessageCipher;

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Counting(std::size_t length)
{
    std::vector<std::uint8_t> bytes(length);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{7});
    return bytes;
}

TEST(RepeatingXor, MatchesAPlainRepeatingKeyForEveryLengthAroundTheBlockSize)
{
    // The key is repeated into a block of about 4 KiB: lengths on both sides of one and two blocks.
    for (std::size_t keyLength : {1u, 3u, 27u, 4095u, 4096u, 5000u}) {
        const std::string key(reinterpret_cast<const char*>(Counting(keyLength).data()), keyLength);
        for (std::size_t length : {0u, 1u, 2u, 26u, 27u, 28u, 4095u, 4096u, 4097u, 4104u, 8192u, 8209u, 20000u}) {
            SCOPED_TRACE("key " + std::to_string(keyLength) + ", data " + std::to_string(length));
            std::vector<std::uint8_t> data = Counting(length);
            std::vector<std::uint8_t> expected = data;
            support::Scramble(expected, key);

            std::vector<std::uint8_t> viaCipher = data;
            net::RepeatingXor(data, Bytes(key));
            MessageCipher(key).ApplyInPlace(viaCipher);

            EXPECT_EQ(data, expected);
            EXPECT_EQ(viaCipher, expected);
        }
    }
}

TEST(MessageCipher, EmptyDefaultKeyLeavesEveryByteUnchanged)
{
    const MessageCipher cipher("");
    EXPECT_EQ(cipher.Apply(Bytes("{\"type\":\"x\"}")), Bytes("{\"type\":\"x\"}"));
    EXPECT_TRUE(cipher.Apply({}).empty());
}

TEST(MessageCipher, EveryMessageStartsAtTheKeysFirstByteAndApplyingTwiceRestores)
{
    const MessageCipher cipher("k3y");
    const auto first = cipher.Apply(Bytes("abcdefgh"));
    const auto second = cipher.Apply(Bytes("abcdefgh"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0], 'a' ^ 'k');
    EXPECT_EQ(first[3], 'd' ^ 'k');
    EXPECT_EQ(cipher.Apply(first), Bytes("abcdefgh"));
}

TEST(MessageCipher, DefaultKeyComesFromTheConfiguration)
{
    foundation::ClientConfig config;
    config.scramblingKeyText = "cfg";
    foundation::ClientConfig::SetCurrent(config);
    const MessageCipher cipher;
    foundation::ClientConfig::ClearCurrentForTests();

    EXPECT_EQ(cipher.Apply(Bytes("abc")), MessageCipher("cfg").Apply(Bytes("abc")));
}

TEST(MessageCipher, ServerKeyTakesOverOnlyWhileAwaitingAfterANewerClientCheck)
{
    MessageCipher cipher("default");
    const auto withDefault = MessageCipher("default").Apply(Bytes("payload"));
    const auto withServer = MessageCipher("server").Apply(Bytes("payload"));

    cipher.SetKey("server");
    EXPECT_EQ(cipher.Apply(Bytes("payload")), withDefault) << "no version check yet";

    cipher.UpdateFromVersion("1.0", "1.0");
    cipher.SetKey("server");
    EXPECT_FALSE(cipher.IsAwaitingKey()) << "the client is not newer";
    EXPECT_EQ(cipher.Apply(Bytes("payload")), withDefault);

    cipher.UpdateFromVersion("1.1", "1.0");
    EXPECT_TRUE(cipher.IsAwaitingKey());
    cipher.SetKey("");
    EXPECT_FALSE(cipher.Active()) << "an empty key is never taken";
    cipher.SetKey("server");
    EXPECT_TRUE(cipher.Active());
    EXPECT_EQ(cipher.ServerKeyText(), "server");
    EXPECT_EQ(cipher.Apply(Bytes("payload")), withServer);
}

TEST(MessageCipher, SecondNewerCheckKeepsTheActiveKeyAndABlankVersionResets)
{
    MessageCipher cipher("default");
    cipher.UpdateFromVersion("2", "1");
    cipher.SetKey("server");

    cipher.UpdateFromVersion("2", "1.5");
    EXPECT_TRUE(cipher.Active());
    EXPECT_EQ(cipher.Apply(Bytes("x")), MessageCipher("server").Apply(Bytes("x")));

    cipher.UpdateFromVersion("2", " ");
    EXPECT_FALSE(cipher.Active());
    EXPECT_FALSE(cipher.IsAwaitingKey());
    EXPECT_EQ(cipher.ServerKeyText(), std::nullopt);
    EXPECT_EQ(cipher.Apply(Bytes("x")), MessageCipher("default").Apply(Bytes("x")));
}

TEST(MessageCipher, EmptyServerKeyRefusesToApply)
{
    net::ServerKey key;
    key.Set("");
    std::vector<std::uint8_t> data = Bytes("x");
    EXPECT_THROW(key.Apply(data), std::logic_error);
}

} // namespace
