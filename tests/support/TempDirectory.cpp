/*
 * Picks an unused directory name from the process id and a counter, and deletes the tree on
 * destruction.
 */
#include "tests/support/TempDirectory.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace support {

TempDirectory::TempDirectory()
{
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("client-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code error;
        // False for a directory that already exists, so a leftover is never reused.
        if (std::filesystem::create_directories(candidate, error)) {
            m_path = candidate;
            return;
        }
    }
}

TempDirectory::~TempDirectory()
{
    std::error_code error;
    // Restores the owner's rights in case a test removed them.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_path, error);
}

} // namespace support
