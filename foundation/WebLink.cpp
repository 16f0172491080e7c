/*
 * Lets an address through to the platform's URL opener only when its start names a web scheme.
 * Open asks IsWebAddress first; a refused address is logged in printable form and answered with
 * false, so nothing is opened for it.
 */
#include "foundation/WebLink.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/TextConstantsShell.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace foundation {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: std::tolower is undefined for negative values, and a plain char
               // can be negative for bytes above 127.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The refused address as a log can show it: control characters replaced, long texts cut.
std::string Printable(std::string_view address)
{
    constexpr std::size_t kMaxShown = 200;
    std::string shown(address.substr(0, kMaxShown));
    // Line breaks are control characters too, so a refused address cannot spread over several log
    // lines.
    std::replace_if(shown.begin(), shown.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }, '?');
    return shown;
}

} // namespace

bool WebLink::IsWebAddress(std::string_view address)
{
    static constexpr std::array<std::string_view, 2> schemes {"http://", "https://"};
    return std::any_of(schemes.begin(), schemes.end(),
        [address](std::string_view scheme) { return StartsWithIgnoringCase(address, scheme); });
}

bool WebLink::Open(std::string_view address)
{
    if (!IsWebAddress(address)) {
        engine::Debug::LogWarning(std::string(TextConstants::LinkRefusedLog) + Printable(address));
        return false;
    }
    return engine::Application::OpenURL(address);
}

} // namespace foundation
