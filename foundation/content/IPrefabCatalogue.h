#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The prefabs of one kind of placed object: entries of (key, asset name), and the kind's own
// rule for which key an object name matches.
class IPrefabCatalogue {
public:
    // The asset name of the first entry whose key matches the object name; nothing when none does.
    virtual std::optional<std::string> FindAssetName(std::string_view objectName) const = 0;

protected:
    ~IPrefabCatalogue() = default;
};

} // namespace foundation
