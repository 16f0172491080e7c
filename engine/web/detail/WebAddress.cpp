/*
 * Splits the text of an address into scheme, host, port and target, and gives the first broken
 * rule as a reason. ParseWebAddress works from left to right: it matches the scheme, cuts off the
 * authority, separates host and port by bracket or colon, and then checks the remaining
 * characters. The rules argument decides which schemes are accepted and how an empty port and a
 * fragment are treated. The helpers validate or normalise one part each and know nothing of the
 * rules.
 */
#include "engine/web/detail/WebAddress.h"

#include "engine/core/AsciiText.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

namespace engine::detail {
namespace {

bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_';
}

bool IsHostName(std::string_view text)
{
    // Empty text passes here; the callers test for it separately.
    return std::all_of(text.begin(), text.end(), IsHostCharacter);
}

// An IPv6 address, optionally followed by "%zone" (an interface name or number, kept as written
// because interface names are case-sensitive).
bool IsIPv6Literal(std::string_view text)
{
    const std::size_t percent = text.find('%');
    if (percent != std::string_view::npos) {
        const std::string_view zone = text.substr(percent + 1);
        if (zone.empty() || !IsHostName(zone))
            return false;
    }
    // Without a '%', percent is npos and substr takes the whole text. The copy into a string
    // supplies the terminating zero that inet_pton needs.
    in6_addr address {};
    return inet_pton(AF_INET6, std::string(text.substr(0, percent)).c_str(), &address) == 1;
}

std::optional<std::string> NormalisedPort(std::string_view text)
{
    // Five digits at most keep the value below 100000, so the sum cannot overflow. "00080" passes
    // and becomes "80", while "000080" is too long.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    unsigned value = 0;
    for (char c : text)
        value = value * 10 + static_cast<unsigned>(c - '0');
    if (value == 0 || value > 65535)
        return std::nullopt;
    return std::to_string(value);
}

std::string LowerHost(std::string_view host, bool ipv6)
{
    // Only the part before the zone is lowered: "FE80::1%Eth0" becomes "fe80::1%Eth0". Without a
    // zone the min turns npos into the length, so the second piece is empty.
    const std::size_t zone = ipv6 ? host.find('%') : std::string_view::npos;
    return AsciiLower(host.substr(0, zone)) + std::string(host.substr(std::min(zone, host.size())));
}

} // namespace

std::string WebAddress::HostAndPort() const
{
    return (ipv6 ? "[" + host + "]" : host) + (HasDefaultPort() ? "" : ":" + port);
}

std::optional<WebAddress> ParseWebAddress(std::string_view text, const WebAddressRules& rules, std::string& why)
{
    WebAddress out;
    const std::size_t schemeEnd = text.find("://");
    // A missing "://" leaves the scheme empty, which matches neither rule, so schemeEnd is a real
    // position once the test below has passed.
    out.scheme = schemeEnd == std::string_view::npos ? "" : AsciiLower(text.substr(0, schemeEnd));
    if (out.scheme != rules.plainScheme && out.scheme != rules.secureScheme) {
        why = "the address must start with " + std::string(rules.plainScheme) + ":// or "
            + std::string(rules.secureScheme) + "://";
        return std::nullopt;
    }
    out.secure = out.scheme == rules.secureScheme;

    const std::string_view rest = text.substr(schemeEnd + 3);
    // The authority ends at the first of these characters, or at the end of the text when there is
    // none.
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view tail = rest.substr(authorityEnd);

    std::string_view host;
    std::string_view portText;
    bool hasPort = false;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            why = "the IPv6 address has no closing bracket";
            return std::nullopt;
        }
        // For "[::1]:80" close is 4, so the host is "::1" and the text after it ":80".
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after[0] != ':') {
            why = "unexpected text after the IPv6 address";
            return std::nullopt;
        }
        hasPort = !after.empty();
        portText = hasPort ? after.substr(1) : "";
        if (!IsIPv6Literal(host)) {
            why = "the IPv6 address is malformed";
            return std::nullopt;
        }
        out.ipv6 = true;
    } else {
        // With several colons the last one splits, so "a:b:80" gives the host "a:b", which
        // IsHostName then refuses.
        const std::size_t colon = authority.rfind(':');
        hasPort = colon != std::string_view::npos;
        host = authority.substr(0, colon);
        portText = hasPort ? authority.substr(colon + 1) : "";
        // '@' is not a host character, so user information ends here too.
        if (!IsHostName(host)) {
            why = "the host name contains a character that is not allowed";
            return std::nullopt;
        }
    }
    if (host.empty()) {
        why = "the address has no host";
        return std::nullopt;
    }

    // "host:" takes the default port only under UseDefault; under Refuse the empty text goes to
    // NormalisedPort, which rejects it.
    if (hasPort && !(portText.empty() && rules.emptyPort == EmptyPortRule::UseDefault)) {
        std::optional<std::string> port = NormalisedPort(portText);
        if (!port) {
            why = "the port must be a number from 1 to 65535";
            return std::nullopt;
        }
        out.port = std::move(*port);
    } else {
        out.port = out.secure ? "443" : "80";
    }

    // A stripped fragment is still checked: the whole address is one text of printable ASCII.
    std::size_t fragment = std::string_view::npos;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const auto c = static_cast<unsigned char>(tail[i]);
        // Only the first '#' starts the fragment; a later one is an ordinary character within it.
        if (c == '#' && fragment == std::string_view::npos) {
            if (rules.fragment == FragmentRule::Refuse) {
                why = "a " + std::string(rules.kind) + " address may not have a fragment";
                return std::nullopt;
            }
            fragment = i;
        }
        if (c <= 0x20 || c >= 0x7f) {
            why = "the path contains a space or a character that is not allowed";
            return std::nullopt;
        }
    }
    const std::string_view target = tail.substr(0, fragment);
    out.host = LowerHost(host, out.ipv6);
    out.authority = std::string(authority);
    // The request needs a path: an empty target becomes "/" and "?q=1" becomes "/?q=1".
    out.target = target.empty() || target[0] == '?' ? "/" + std::string(target) : std::string(target);
    return out;
}

} // namespace engine::detail
