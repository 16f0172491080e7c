/*
 * Keeps small secrets as key and value texts, either in the desktop's secret service or in one
 * private JSON file. Get, Set and Delete each ask Backend first and hand the call to
 * SecretServiceStore when it was chosen. Otherwise they work on the whole file: Load reads all
 * entries into a map, the call looks up or changes one, and Save writes the map back. Nothing is
 * cached between calls except the choice of backend.
 */
#include "ui/model/ProtectedStore.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "ui/model/SecretServiceStore.h"
#include "ui/TextConstantsPanels.h"

#include <nlohmann/json.hpp>

#include <map>

namespace ui {

namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string, std::less<>>;

constexpr fs::perms kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kPrivateDirectory = fs::perms::owner_all;
// Mask of the permission bits that the group and others must not have.
constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

void LogFailure(std::string_view what, const std::error_code& error)
{
    engine::Debug::LogError(std::string(what) + (error ? ": " + error.message() : std::string()));
}

// Reads every entry; a missing file is an empty store. The file is made private again when
// someone widened its mode.
Entries Load()
{
    const fs::path path = ProtectedStore::FilePath();
    std::error_code error;
    // symlink_status does not follow a link, so a symbolic link at this path fails the regular
    // file test below instead of leading the store to another file.
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status))
        return {};
    if (!fs::is_regular_file(status)) {
        engine::Debug::LogError(TextConstants::ProtectedStoreNotAFileLog);
        return {};
    }
    // For example, mode 0644 masked with 0077 leaves 0044, which is not none, so the mode is set
    // back to 0600; a file already at 0600 leaves 0 and is not touched.
    if ((status.permissions() & kOthers) != fs::perms::none) {
        engine::Debug::LogWarning(TextConstants::ProtectedStoreWidenedLog);
        fs::permissions(path, kPrivateFile, fs::perm_options::replace, error);
    }
    const auto text = engine::ReadTextFile(path);
    if (!text)
        return {};
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so one test below covers both broken JSON and JSON of another kind.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogError(TextConstants::ProtectedStoreMalformedLog);
        return {};
    }
    Entries entries;
    for (const auto& [key, value] : json.items()) {
        // An entry that is not a string is skipped, because get would throw on it.
        if (value.is_string())
            entries.emplace(key, value.get<std::string>());
    }
    return entries;
}

bool Save(const Entries& entries)
{
    const fs::path path = ProtectedStore::FilePath();
    std::error_code error;
    // An empty store is represented by having no file. Removing a file that is already gone sets
    // no error, so that counts as success too.
    if (entries.empty()) {
        fs::remove(path, error);
        if (error) {
            LogFailure(TextConstants::ProtectedStoreWriteFailedLog, error);
            return false;
        }
        return true;
    }
    // The directory is private before anything is written into it, so the file cannot be read by
    // others even for the moment before its own mode is set.
    fs::create_directories(path.parent_path(), error);
    if (!error)
        fs::permissions(path.parent_path(), kPrivateDirectory, fs::perm_options::replace, error);
    if (error) {
        LogFailure(TextConstants::ProtectedStoreWriteFailedLog, error);
        return false;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : entries)
        json[key] = value;
    // The replace handler writes U+FFFD in place of invalid UTF-8, where the default handler would
    // throw out of Save.
    if (!engine::WriteFileAtomically(path, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) {
        LogFailure(TextConstants::ProtectedStoreWriteFailedLog, {});
        return false;
    }
    fs::permissions(path, kPrivateFile, fs::perm_options::replace, error);
    if (error) {
        fs::remove(path, error);
        LogFailure(TextConstants::ProtectedStoreWriteFailedLog, error);
        return false;
    }
    return true;
}

// Holds the single choice that Backend fills and ResetForTests clears; it is empty until the first
// use.
std::optional<ProtectedStoreBackend>& Chosen()
{
    static std::optional<ProtectedStoreBackend> chosen;
    return chosen;
}

} // namespace

ProtectedStoreBackend ProtectedStore::Backend()
{
    // This must stay a reference: assigning to a copy would lose the choice and probe the service
    // again on each call.
    std::optional<ProtectedStoreBackend>& chosen = Chosen();
    if (!chosen) {
        chosen = SecretServiceStore::Answers() ? ProtectedStoreBackend::SecretService : ProtectedStoreBackend::OwnerOnlyFile;
        engine::Debug::Log(*chosen == ProtectedStoreBackend::SecretService ? TextConstants::ProtectedStoreUsesKeyringLog
                                                                           : TextConstants::ProtectedStoreUsesFileLog);
    }
    return *chosen;
}

void ProtectedStore::ResetForTests() { Chosen().reset(); }

fs::path ProtectedStore::FilePath()
{
    return engine::Application::persistentDataPath() / TextConstants::ProtectedStoreDirectory
        / TextConstants::ProtectedStoreFile;
}

std::optional<std::string> ProtectedStore::Get(std::string_view key)
{
    if (Backend() == ProtectedStoreBackend::SecretService)
        return SecretServiceStore::Get(key);
    const Entries entries = Load();
    // The map's transparent comparator, std::less<>, lets find take the string_view without
    // building a string.
    const auto found = entries.find(key);
    if (found == entries.end())
        return std::nullopt;
    return found->second;
}

bool ProtectedStore::Set(std::string_view key, std::string_view value)
{
    if (Backend() == ProtectedStoreBackend::SecretService)
        return SecretServiceStore::Set(key, value);
    Entries entries = Load();
    // Replaces the value of an existing key, where emplace would keep the old one.
    entries.insert_or_assign(std::string(key), std::string(value));
    return Save(entries);
}

bool ProtectedStore::Delete(std::string_view key)
{
    if (Backend() == ProtectedStoreBackend::SecretService)
        return SecretServiceStore::Delete(key);
    Entries entries = Load();
    const auto found = entries.find(key);
    // A key that is not there already meets the request, so the file is not rewritten.
    if (found == entries.end())
        return true;
    entries.erase(found);
    return Save(entries);
}

} // namespace ui
