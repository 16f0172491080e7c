#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// What a web address is split into, for opening a connection to it.
struct WebAddress {
    std::string scheme;    // lower case: the rules' plain or secure scheme
    bool secure = false;   // the secure scheme: the connection runs TLS
    std::string host;      // lower case, without the brackets of an IPv6 literal
    bool ipv6 = false;     // the host was written as a bracketed IPv6 literal
    std::string port;      // decimal, 1 to 65535, without leading zeros; the scheme's default when absent
    std::string authority; // host and port as written: an HTTP Host header and origin
    std::string target;    // path and query, always starting with '/'

    bool HasDefaultPort() const { return port == (secure ? "443" : "80"); }
    // The host, bracketed when it is an IPv6 literal, then ":port" unless the port is the default.
    std::string HostAndPort() const;
    std::string Origin() const { return scheme + "://" + authority; }
};

enum class FragmentRule {
    Strip,  // the fragment is checked, then dropped: it never leaves the client
    Refuse, // an address with a fragment is invalid
};

enum class EmptyPortRule {
    UseDefault, // "host:" means the scheme's default port
    Refuse,
};

// Where the clients differ in what they accept. The plain scheme defaults to port 80, the
// secure one to 443; both are given in lower case.
struct WebAddressRules {
    std::string_view kind; // names the address in a reason: "a WebSocket address may not ..."
    std::string_view plainScheme;
    std::string_view secureScheme;
    FragmentRule fragment = FragmentRule::Strip;
    EmptyPortRule emptyPort = EmptyPortRule::UseDefault;
};

inline constexpr WebAddressRules kHttpAddress {"web", "http", "https", FragmentRule::Strip, EmptyPortRule::UseDefault};
inline constexpr WebAddressRules kWebSocketAddress {"WebSocket", "ws", "wss", FragmentRule::Refuse, EmptyPortRule::Refuse};

// Splits an absolute address "scheme://host[:port][/path][?query][#fragment]". Every character
// must be printable ASCII without spaces, so nothing can break a request line; a host name is
// letters, digits, '-', '.' and '_' (so user information is refused), and an IPv6 literal must
// be a valid address, with an optional "%zone". The scheme and host are matched and returned in
// lower case. On failure `why` says what is wrong, in a user's words.
[[nodiscard]] std::optional<WebAddress> ParseWebAddress(std::string_view text, const WebAddressRules& rules,
    std::string& why);

} // namespace engine::detail
