#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Where the protected store keeps its secrets.
enum class ProtectedStoreBackend {
    // The desktop's secret service: a session keyring answered.
    SecretService,
    // A JSON file only its owner may read, when no session keyring answers.
    OwnerOnlyFile,
};

// The per-user protected store for secrets the player asks the client to remember (the login
// password and code). It uses the desktop's secret service when a session keyring answers, and
// otherwise a JSON file that only its owner may read (mode 0600) in a directory only its owner
// may enter (mode 0700), under the persistent data path. The choice is made at first use and
// logged once. Secrets never go into the preferences, and neither the store nor its errors ever
// log a value. Main thread only.
class ProtectedStore {
public:
    ProtectedStore() = delete;

    // The store in use; chosen (and logged) at the first call.
    static ProtectedStoreBackend Backend();
    // The owner-only file, whether or not it is in use.
    static std::filesystem::path FilePath();

    // The stored value, or nothing when there is none or the store cannot be read (logged).
    [[nodiscard]] static std::optional<std::string> Get(std::string_view key);
    // False, with a logged error, when the store could not be written; the old value stays then.
    [[nodiscard]] static bool Set(std::string_view key, std::string_view value);
    // Removes the key; the file goes when its last key goes. False, with a logged error, when the
    // store could not be written.
    [[nodiscard]] static bool Delete(std::string_view key);

    // Forgets the choice, so that the next call chooses again (tests change the session bus).
    static void ResetForTests();
};

} // namespace ui
