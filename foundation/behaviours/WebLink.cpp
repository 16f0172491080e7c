#include "foundation/behaviours/WebLink.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/TextConstantsShell.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace foundation {

namespace {

// The refused address as a log can show it: control characters replaced, long texts cut.
std::string Printable(std::string_view address)
{
    constexpr std::size_t kMaxShown = 200;
    std::string shown(address.substr(0, kMaxShown));
    std::replace_if(shown.begin(), shown.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }, '?');
    return shown;
}

} // namespace

bool WebLink::IsWebAddress(std::string_view address)
{
    static constexpr std::array<std::string_view, 2> schemes {"http://", "https://"};
    // The schemes are lower case: only the address's start is folded.
    return std::any_of(schemes.begin(), schemes.end(), [address](std::string_view scheme) {
        return engine::AsciiLower(address.substr(0, scheme.size())) == scheme;
    });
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
