#include "app/RunLog.h"

#include "app/TextConstantsApp.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"

#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace app {

RunLog::RunLog()
{
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / TextConstants::RunLogFileName;
    // One stream for the run, flushed per line so that a crash loses nothing; the engine calls
    // its sinks under its own lock.
    auto file = std::make_shared<std::ofstream>(path, std::ios::app | std::ios::binary);
    if (!*file) {
        engine::Debug::LogWarning(std::string(TextConstants::RunLogOpenFailed) + path.string());
        return;
    }
    m_path = path;
    m_sink = engine::Debug::AddSink([file](engine::LogType type, std::string_view message) {
        const std::string_view tag = type == engine::LogType::Error ? TextConstants::LogFileErrorTag
            : type == engine::LogType::Warning                      ? TextConstants::LogFileWarningTag
                                                                    : std::string_view();
        *file << tag << message << '\n' << std::flush;
    });
}

RunLog::~RunLog()
{
    if (m_sink != 0)
        engine::Debug::RemoveSink(m_sink);
}

} // namespace app
