#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The desktop's secret service (a session keyring) through libsecret, for the protected store:
// each secret is one item of the default collection, found by its key. The only file that
// includes libsecret. Errors are logged without the values. Main thread only; every call waits
// for the service's answer.
class SecretServiceStore {
public:
    SecretServiceStore() = delete;

    // True when there is a session bus and a secret service on it answers a lookup.
    [[nodiscard]] static bool Answers();

    // The value, or nothing when none is stored or the service failed (logged).
    [[nodiscard]] static std::optional<std::string> Get(std::string_view key);
    // False, logged, when the service refused the item.
    [[nodiscard]] static bool Set(std::string_view key, std::string_view value);
    // True also when nothing was stored under the key.
    [[nodiscard]] static bool Delete(std::string_view key);
};

} // namespace ui
