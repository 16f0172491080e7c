#pragma once

#include "foundation/settings/ClientConfig.h"
#include "foundation/content/TextConstantsContent.h"

#include <string>

namespace foundation {

// Where the content comes from. The composition root fills it from the configuration record and
// binds it; the defaults serve a local content server.
struct ContentAddresses {
    // Every bundle's URL is this followed by the bundle's name.
    std::string contentBaseUrl { TextConstants::ContentBaseUrl };
    std::string manifestUrl { TextConstants::ManifestUrl };

    // The record's addresses where it names them, the defaults elsewhere (and without a record).
    static ContentAddresses FromConfig(const ClientConfig* config)
    {
        ContentAddresses addresses;
        if (config && !config->contentBaseUrl.empty())
            addresses.contentBaseUrl = config->contentBaseUrl;
        if (config && !config->manifestUrl.empty())
            addresses.manifestUrl = config->manifestUrl;
        return addresses;
    }
};

} // namespace foundation
