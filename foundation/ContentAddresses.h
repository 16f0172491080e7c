#pragma once

#include "foundation/TextConstantsContent.h"

#include <string>

namespace foundation {

// Where the content comes from. The composition root fills it from the configuration record and
// binds it; the defaults serve a local content server.
struct ContentAddresses {
    // Every bundle's URL is this followed by the bundle's name.
    std::string contentBaseUrl { TextConstants::ContentBaseUrl };
    std::string manifestUrl { TextConstants::ManifestUrl };
};

} // namespace foundation
