#include "app/ClientOptions.h"
#include "app/ClientScene.h"
#include "app/SceneAssets.h"
#include "app/TextConstantsApp.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "foundation/ConfigTableLoader.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileLog.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <span>
#include <string>

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int)
{
    g_stopRequested = 1;
}

// Copies every engine log line into the client's log file. FileLog itself echoes to the engine
// log, so the sink appends to its file directly instead of calling it.
int AddFileLogSink()
{
    foundation::FileLog::EnsurePath();
    const std::filesystem::path path = foundation::FileLog::Path();
    return engine::Debug::AddSink([path](engine::LogType type, std::string_view message) {
        static std::mutex mutex;
        const std::lock_guard lock(mutex);
        std::ofstream file(path, std::ios::app | std::ios::binary);
        const std::string_view tag = type == engine::LogType::Error ? TextConstants::LogFileErrorTag
            : type == engine::LogType::Warning                      ? TextConstants::LogFileWarningTag
                                                                    : std::string_view();
        file << tag << message << '\n';
    });
}

bool LoadConfiguration(const std::filesystem::path& path)
{
    std::optional<std::string> text = foundation::FileHelpers::ReadText(path);
    if (!text) {
        engine::Debug::LogError(std::string(TextConstants::ConfigUnreadable) + path.string());
        return false;
    }
    foundation::ConfigTableLoader::LoadText(text);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = app::ClientOptions::Parse(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0), error);
    if (!options) {
        std::cerr << error << '\n' << TextConstants::Usage << '\n';
        return 2;
    }
    if (options->dataPath)
        engine::Application::SetDataPath(*options->dataPath);
    if (options->persistentDataPath)
        engine::Application::SetPersistentDataPath(*options->persistentDataPath);

    engine::Debug::SetEchoToStandardError(true);
    const int sink = AddFileLogSink();
    int result = 0;
    {
        engine::Player player;
        if (options->configPath && !LoadConfiguration(*options->configPath)) {
            result = 1;
        } else {
            engine::Application::SetPlaying(true);
            app::SceneAssets assets = app::SceneAssets::Build();
            const int scene = app::AddClientScene(player.scenes(), assets);
            player.scenes().LoadScene(scene);
            player.scenes().ApplyPendingLoad();
            // An interrupt ends the real-time loop like a quit from the game, so preferences are saved.
            std::signal(SIGINT, RequestStop);
            std::signal(SIGTERM, RequestStop);
            player.AddHook(engine::FramePhase::Input, [] {
                if (g_stopRequested && !engine::Application::quitRequested())
                    engine::Application::Quit();
            });
            const int frames = player.Run(options->frames);
            engine::Debug::Log(std::string(TextConstants::ClientStopped) + std::to_string(frames));
            player.scenes().UnloadAll();
        }
    }
    engine::Debug::RemoveSink(sink);
    return result;
}
