/*
 * Feeds address texts through ParseWebAddress and compares either the parsed parts or the exact
 * reason for the refusal. Each table row carries its own rule set, HTTP or WebSocket, so one loop
 * covers both and their differences show side by side, such as a fragment that HTTP strips and
 * WebSocket refuses. A separate test pins down the ASCII lower-casing at the edges of the letter
 * ranges.
 */
#include "engine/web/detail/WebAddress.h"

#include "engine/core/AsciiText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::detail::kHttpAddress;
using engine::detail::kWebSocketAddress;
using engine::detail::ParseWebAddress;
using engine::detail::WebAddressRules;

TEST(WebAddress, AcceptedAddressesSplitIntoParts)
{
    struct Row {
        const WebAddressRules& rules;
        std::string text;
        std::string scheme;
        std::string host;
        // Text without leading zeros, filled in with the scheme's default, 80 or 443, when the
        // address names no port.
        std::string port;
        std::string authority;
        std::string target;
        std::string hostAndPort;
    };
    const Row rows[] = {
        // Scheme and host are lower-cased; the authority keeps what was written.
        {kHttpAddress, "HTTP://Example.COM/Path?Q=A", "http", "example.com", "80", "Example.COM", "/Path?Q=A", "example.com"},
        {kHttpAddress, "https://h", "https", "h", "443", "h", "/", "h"},
        {kHttpAddress, "http://h?x=1", "http", "h", "80", "h", "/?x=1", "h"},
        {kHttpAddress, "http://h/a#frag", "http", "h", "80", "h", "/a", "h"},      // fragment stripped
        {kHttpAddress, "http://h#frag", "http", "h", "80", "h", "/", "h"},
        {kHttpAddress, "http://h:/", "http", "h", "80", "h:", "/", "h"},           // empty port: the default
        {kHttpAddress, "http://h:080/", "http", "h", "80", "h:080", "/", "h"},     // port normalised
        {kHttpAddress, "http://h:1/", "http", "h", "1", "h:1", "/", "h:1"},        // lowest port
        {kHttpAddress, "http://h:65535/", "http", "h", "65535", "h:65535", "/", "h:65535"}, // highest port
        {kHttpAddress, "http://[::1]:8080/x", "http", "::1", "8080", "[::1]:8080", "/x", "[::1]:8080"},
        {kHttpAddress, "http://user_1.example-x/@", "http", "user_1.example-x", "80", "user_1.example-x", "/@", "user_1.example-x"},
        // The address is lower-cased, the interface name is not.
        {kHttpAddress, "http://[FE80::1%Eth0]/", "http", "fe80::1%Eth0", "80", "[FE80::1%Eth0]", "/", "[fe80::1%Eth0]"},
        {kWebSocketAddress, "WS://Host:9000/chat?room=1", "ws", "host", "9000", "Host:9000", "/chat?room=1", "host:9000"},
        {kWebSocketAddress, "wss://h", "wss", "h", "443", "h", "/", "h"},
        {kWebSocketAddress, "ws://h?q", "ws", "h", "80", "h", "/?q", "h"},
        {kWebSocketAddress, "ws://h:80/", "ws", "h", "80", "h:80", "/", "h"},      // default port left out
        {kWebSocketAddress, "wss://h:80/", "wss", "h", "80", "h:80", "/", "h:80"}, // not the default for wss
        {kWebSocketAddress, "ws://[::ffff:127.0.0.1]:0080/", "ws", "::ffff:127.0.0.1", "80", "[::ffff:127.0.0.1]:0080", "/", "[::ffff:127.0.0.1]"},
        {kWebSocketAddress, "ws://[::1]:8080", "ws", "::1", "8080", "[::1]:8080", "/", "[::1]:8080"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string why;
        const auto address = ParseWebAddress(row.text, row.rules, why);
        // The fields below are read through the result, so a refused address has to end the test
        // here; the reason is printed with it.
        ASSERT_TRUE(address) << why;
        EXPECT_EQ(address->scheme, row.scheme);
        // Derived from the scheme column, so the table needs no flag of its own.
        EXPECT_EQ(address->secure, row.scheme == row.rules.secureScheme);
        EXPECT_EQ(address->host, row.host);
        // An IPv6 host is written in brackets, so the first character of the authority gives the
        // expected flag; the parsed host has already lost the brackets.
        EXPECT_EQ(address->ipv6, row.authority.starts_with('['));
        EXPECT_EQ(address->port, row.port);
        EXPECT_EQ(address->authority, row.authority);
        EXPECT_EQ(address->target, row.target);
        EXPECT_EQ(address->HostAndPort(), row.hostAndPort);
        EXPECT_EQ(address->Origin(), row.scheme + "://" + row.authority);
    }
}

TEST(WebAddress, RefusedAddressesSayWhy)
{
    // Reasons are compared as whole strings, so new wording in the parser has to be repeated here.
    const std::string scheme = "the address must start with ws:// or wss://";
    const std::string host = "the host name contains a character that is not allowed";
    const std::string port = "the port must be a number from 1 to 65535";
    const std::string path = "the path contains a space or a character that is not allowed";
    const std::string malformed = "the IPv6 address is malformed";
    struct Row {
        const WebAddressRules& rules;
        std::string text;
        std::string why;
    };
    const Row rows[] = {
        {kWebSocketAddress, "", scheme},
        {kWebSocketAddress, "http://h/", scheme},                   // another client's scheme
        {kWebSocketAddress, "ws:/h/", scheme},                      // no "//"
        {kHttpAddress, "ftp://h/", "the address must start with http:// or https://"},
        {kWebSocketAddress, "ws://", "the address has no host"},
        {kWebSocketAddress, "ws://:80/", "the address has no host"},
        {kHttpAddress, "http:///path", "the address has no host"},
        {kWebSocketAddress, "ws://user@h/", host},                  // user information
        {kHttpAddress, "http://user:pw@h/", port},                  // user information, read as a port
        {kHttpAddress, "http://ex!ample/", host},
        {kHttpAddress, "http://h\x01/", host},
        {kHttpAddress, "http://h:0/", port},                        // below the lowest port
        {kHttpAddress, "http://h:65536/", port},                    // above the highest port
        {kHttpAddress, "http://h:000080/", port},                   // more than five digits
        {kWebSocketAddress, "ws://h:8a/", port},
        {kWebSocketAddress, "ws://h:/", port},                      // an empty port is refused here
        {kWebSocketAddress, "ws://[::1:80/", "the IPv6 address has no closing bracket"},
        {kWebSocketAddress, "ws://[::1]x/", "unexpected text after the IPv6 address"},
        {kWebSocketAddress, "ws://[::g]/", malformed},
        {kHttpAddress, "http://[]/", malformed},
        {kHttpAddress, "http://[127.0.0.1]/", malformed},           // IPv4 has no brackets
        {kHttpAddress, "http://[fe80::1%]/", malformed},            // empty zone
        {kWebSocketAddress, "ws://h/#f", "a WebSocket address may not have a fragment"},
        {kWebSocketAddress, "ws://h/a b#f", path},                  // the first fault is named
        {kWebSocketAddress, "ws://h/a\x7f", path},
        {kHttpAddress, "http://h/a b", path},                       // a space would split the request line
        {kHttpAddress, "http://h/#a b", path},                      // a stripped fragment is still checked
        {kHttpAddress, "http://h/caf\xc3\xa9", path},                 // not ASCII
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Declared inside the loop, so that a reason left by the row before cannot pass for this
        // one's.
        std::string why;
        EXPECT_FALSE(ParseWebAddress(row.text, row.rules, why));
        EXPECT_EQ(why, row.why);
    }
}

// The input includes the direct neighbours of both letter ranges, '@' and '[' for the capitals,
// '`' and '{' for the small letters. A bound that is off by one would show: '@' would turn into
// '`', or '[' into '{'.
TEST(WebAddress, AsciiLowerChangesOnlyAToZ)
{
    // "İ" (U+0130) stays as its two bytes whatever the locale says.
    EXPECT_EQ(engine::AsciiLower("AZaz09@[`{\xc4\xb0"), "azaz09@[`{\xc4\xb0");
}

} // namespace
