#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net {

// Keeps the last version the server named in the preferences and answers whether the running
// client is newer than it. Main thread only.
class StoredVersionGate {
public:
    StoredVersionGate() = delete;

    // Stores the version and saves the preferences at once; a blank version is ignored.
    static void Store(std::string_view version);
    // The stored version; else the configuration's default version; nothing when neither exists.
    static std::optional<std::string> Get();
    // b is not blank and a is newer than b.
    static bool IsNewer(std::string_view a, std::string_view b);
    // The application's version against Get().
    static bool IsClientNewerThanStored();
};

} // namespace net
