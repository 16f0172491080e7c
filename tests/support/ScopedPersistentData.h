#pragma once

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/support/TempDirectory.h"

namespace support {

// A fresh persistent data path with empty preferences for one test; both are forgotten again
// at the end, so the next test starts clean.
class ScopedPersistentData {
public:
    ScopedPersistentData()
    {
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath(m_directory.path());
    }
    ~ScopedPersistentData()
    {
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath({});
    }
    ScopedPersistentData(const ScopedPersistentData&) = delete;
    ScopedPersistentData& operator=(const ScopedPersistentData&) = delete;

    const std::filesystem::path& path() const { return m_directory.path(); }

private:
    TempDirectory m_directory;
};

} // namespace support
