// Arbitrary bytes as the preferences file, read by the preferences and by the settings record
// kept in them. The file gives values or the defaults, never an exception; values that are read
// are saved and read again unchanged.

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/settings/PersistentSettings.h"
#include "tests/fuzz/QuietLog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A folder of its own for the run, made on first use and removed at exit. Saving syncs the
// file to disk; on a memory file system that costs nothing.
const fs::path& Folder()
{
    static const fs::path folder = [] {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "prefs_fuzzer.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Folder(), ignored);
        });
        return fs::path(pattern);
    }();
    return folder;
}

struct Seen {
    std::string key;
    bool has = false;
    int number = 0;
    float real = 0.0f;
    std::string text;

    bool operator==(const Seen& other) const
    {
        // NaN never comes back from the file, so == on the float is exact.
        return key == other.key && has == other.has && number == other.number && real == other.real
            && text == other.text;
    }
};

// The keys the file may hold, found without the reader under test.
std::vector<std::string> KeysIn(std::string_view text)
{
    std::vector<std::string> keys;
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("values") || !document["values"].is_object())
        return keys;
    for (const auto& [key, entry] : document["values"].items()) {
        if (keys.size() == 16)
            break;
        keys.push_back(key);
    }
    return keys;
}

std::vector<Seen> Look(const std::vector<std::string>& keys)
{
    std::vector<Seen> seen;
    for (const std::string& key : keys) {
        seen.push_back({ key, PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, -7), PlayerPrefs::GetFloat(key, -7.5f),
            PlayerPrefs::GetString(key, "none") });
        if (std::isnan(seen.back().real))
            __builtin_trap();
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Application::SetPersistentDataPath(Folder());
    std::error_code error;
    for (const auto& file : fs::directory_iterator(Folder(), error))
        fs::remove_all(file.path(), error);
    std::ofstream(Folder() / "prefs.json", std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));

    PlayerPrefs::ResetForTests();
    foundation::PersistentSettings::Load();
    const int flag = foundation::PersistentSettings::Instance().flag;
    const auto keys = KeysIn(text);
    const auto before = Look(keys);
    if (!PlayerPrefs::Save())
        __builtin_trap();

    PlayerPrefs::Reload();
    if (Look(keys) != before)
        __builtin_trap();
    foundation::PersistentSettings::Load();
    if (foundation::PersistentSettings::Instance().flag != flag)
        __builtin_trap();
    return 0;
}
