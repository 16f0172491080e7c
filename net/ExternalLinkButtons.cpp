#include "net/ExternalLinkButtons.h"

#include "net/TextConstantsGate.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/text/Utf8Text.h"

#include <string>

namespace net {

bool ExternalLinkButtons::IsWebAddress(std::string_view address)
{
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() > scheme.size()
            && foundation::Utf8Text::EqualsIgnoreCase(address.substr(0, scheme.size()), scheme))
            return true;
    }
    return false;
}

void ExternalLinkButtons::OpenLink(std::string_view address)
{
    if (!IsWebAddress(address)) {
        engine::Debug::LogWarning(std::string(TextConstants::LinkNotOpenedLog) + std::string(address));
        return;
    }
    engine::Application::OpenURL(address);
}

} // namespace net
