#include "net/SecretMasker.h"

#include "engine/core/Log.h"
#include "net/TextConstantsConnection.h"
#include "net/TextConstantsNet.h"

#include <array>
#include <nlohmann/json.hpp>

namespace net {

namespace {

constexpr std::array kSecretMembers = {TextConstants::MemberPassword, TextConstants::MemberLoginCode};

} // namespace

std::string SecretMasker::Mask(std::string_view sentText)
{
    // Only a text that holds the login type's name can be a login request; the others are not parsed.
    if (sentText.find(TextConstants::LoginType) == std::string_view::npos)
        return std::string(sentText);
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(sentText, nullptr, false);
    if (json.is_discarded()) {
        engine::Debug::LogWarning(TextConstants::LoginTextNotJson);
        return std::string(TextConstants::WithheldLoginText);
    }
    const auto type = json.is_object() ? json.find(TextConstants::MemberType) : json.end();
    if (type == json.end() || !type->is_string() || type->get_ref<const std::string&>() != TextConstants::LoginType)
        return std::string(sentText);
    for (std::string_view name : kSecretMembers) {
        const auto member = json.find(name);
        if (member != json.end() && !member->is_null())
            *member = TextConstants::MaskedSecret;
    }
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace net
