#pragma once

#include <filesystem>

namespace app {

// The run's own log: every engine line (the console's text, FileLog's echoes included) appended
// to its file under the persistent data path while the object lives. FileLog keeps its own
// file, so its lines are never written twice into one file.
class RunLog {
public:
    RunLog();
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Empty when the file could not be opened (the run goes on with the console only).
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_sink = 0;
};

} // namespace app
