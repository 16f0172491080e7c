/*
 * Masks the secret members of login messages for logging. Sent and received texts share
 * MaskMembers and differ only in the member names it is given. A plain search for the login type's
 * name spares other texts the parse, and a parsed text is rewritten only when its own type member
 * equals that name.
 */
#include "net/SecretMasker.h"

#include "engine/core/Log.h"
#include "net/LogExcerpt.h"
#include "net/TextConstantsConnection.h"
#include "net/TextConstantsGate.h"
#include "net/TextConstantsNet.h"

#include <array>
#include <span>
#include <nlohmann/json.hpp>

namespace net {

namespace {

constexpr std::array<std::string_view, 2> kSentSecrets = {TextConstants::MemberPassword, TextConstants::MemberLoginCode};
constexpr std::array<std::string_view, 1> kReceivedSecrets = {TextConstants::MemberServerKey};

std::string MaskMembers(std::string_view text, std::span<const std::string_view> secrets)
{
    // Only a text that holds the login type's name can be a login message; the others are not parsed.
    if (text.find(TextConstants::LoginType) == std::string_view::npos)
        return std::string(text);
    // The ordered form keeps the members in their arrived order; the false makes a failed parse
    // give a discarded value instead of throwing.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::Debug::LogWarning(TextConstants::LoginTextNotJson);
        return std::string(TextConstants::WithheldLoginText);
    }
    // For a value that is not an object, end() counts as not found, so type is dereferenced only
    // when the member exists.
    const auto type = json.is_object() ? json.find(TextConstants::MemberType) : json.end();
    if (type == json.end() || !type->is_string() || type->get_ref<const std::string&>() != TextConstants::LoginType)
        return std::string(text);
    for (std::string_view name : secrets) {
        const auto member = json.find(name);
        if (member != json.end() && !member->is_null())
            *member = TextConstants::MaskedSecret;
    }
    // The -1 writes everything on one line, so a masked text can differ from its source in spacing
    // too.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

std::string SecretMasker::Mask(std::string_view sentText) { return MaskMembers(sentText, kSentSecrets); }

std::string SecretMasker::MaskReceived(std::string_view receivedText)
{
    return MaskMembers(receivedText, kReceivedSecrets);
}

std::string SecretMasker::ForLog(std::string_view receivedText) { return LogExcerpt::Of(MaskReceived(receivedText)); }

} // namespace net
