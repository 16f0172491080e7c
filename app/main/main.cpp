#include "app/ClientOptions.h"
#include "app/ClientScene.h"
#include "app/InputScript.h"
#include "app/RunReport.h"
#include "app/SceneAssets.h"
#include "app/TextConstantsApp.h"
#include "app/TextConstantsRun.h"
#include "app/main/Presentation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "foundation/ClientConfig.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileLog.h"
#include "foundation/JsonExtensions.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace {

// The exit codes of the client executable.
constexpr int kExitClean = 0;
constexpr int kExitBadConfiguration = 1;
constexpr int kExitBadCommandLine = 2;
constexpr int kExitScriptTimedOut = 3;
constexpr int kExitScriptFailed = 4;
constexpr int kExitNoPicture = 5;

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
    // One stream for the run, flushed per line so that a crash loses nothing; the engine calls
    // its sinks under its own lock.
    auto file = std::make_shared<std::ofstream>(foundation::FileLog::Path(), std::ios::app | std::ios::binary);
    return engine::Debug::AddSink([file](engine::LogType type, std::string_view message) {
        const std::string_view tag = type == engine::LogType::Error ? TextConstants::LogFileErrorTag
            : type == engine::LogType::Warning                      ? TextConstants::LogFileWarningTag
                                                                    : std::string_view();
        *file << tag << message << '\n' << std::flush;
    });
}

// Reads and checks the record before anything is built from it; the error names the file and
// what is wrong with it.
bool LoadConfiguration(const std::filesystem::path& path, std::string& error)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = std::string(TextConstants::ConfigMissingFile) + path.string();
        return false;
    }
    const std::optional<std::string> text = foundation::FileHelpers::ReadText(path);
    if (!text) {
        error = std::string(TextConstants::ConfigUnreadable) + path.string();
        return false;
    }
    foundation::ParseResult<foundation::ClientConfig> config
        = foundation::JsonExtensions::FromJson<foundation::ClientConfig>(*text);
    if (!config) {
        error = std::string(TextConstants::ConfigMalformed) + path.string()
            + std::string(TextConstants::ConfigWhatSeparator) + config.Error();
        return false;
    }
    if (config->serverAddress.empty()) {
        error = std::string(TextConstants::ConfigNoServer) + path.string();
        return false;
    }
    foundation::ClientConfig::SetCurrent(std::move(config).Value());
    return true;
}

// Runs the client scene until it quits; returns the exit code.
int RunClient(const app::ClientOptions& options, std::optional<app::InputScript> script)
{
    engine::Player player;
    engine::ManualInput input;
    app::RunReport report(player.scenes(), std::cout);
    // Made before the scene, so that its canvases fit the window's or the surface's size.
    bool presentationFailed = false;
    std::unique_ptr<app::Presentation> presentation = app::Presentation::Create(options, player, presentationFailed);
    if (presentationFailed)
        return kExitNoPicture;

    engine::Application::SetPlaying(true);
    app::SceneAssets assets = app::SceneAssets::Build();
    const int scene = app::AddClientScene(player.scenes(), assets);
    player.scenes().LoadScene(scene);
    player.scenes().ApplyPendingLoad();
    report.Poll();
    if (script)
        script->SetScreenProbe([&report] { return report.CurrentScreen(); });

    // An interrupt ends the real-time loop like a quit from the game, so preferences are saved.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Added before the input driver, so that the script's events reach the same frame's poll.
    engine::Subscriptions hooks;
    hooks += player.AddHook(engine::FramePhase::Input, [&] {
        if (g_stopRequested && !engine::Application::quitRequested())
            engine::Application::Quit();
        if (!script || script->status() != app::InputScript::Status::Running)
            return;
        const auto status
            = script->Advance(player.scenes(), input, engine::Time::realtimeSinceStartupAsDouble());
        if (status != app::InputScript::Status::Running && !engine::Application::quitRequested())
            engine::Application::Quit();
    });
    std::optional<engine::InputDriver> driver;
    if (options.headless || script)
        driver.emplace(player, input);
    else if (presentation && presentation->input())
        driver.emplace(player, *presentation->input());
    hooks += player.AddHook(engine::FramePhase::Render, [&report] { report.Poll(); });

    const int frames = player.Run(options.frames);
    engine::Debug::Log(std::string(TextConstants::ClientStopped) + std::to_string(frames));
    if (!engine::PlayerPrefs::Save())
        engine::Debug::LogError(TextConstants::PrefsSaveFailed);

    int result = kExitClean;
    if (script && (script->status() == app::InputScript::Status::TimedOut
            || script->status() == app::InputScript::Status::Failed)) {
        // Why the step never came: the last error logged, and the last dialog the player saw.
        const std::string lastError = report.LastError();
        engine::Debug::LogError(script->failure());
        report.Line(std::string(TextConstants::ReportScriptStep) + script->failure());
        if (!lastError.empty())
            report.Line(std::string(TextConstants::ReportLastError) + lastError);
        if (!report.LastDialog().empty())
            report.Line(std::string(TextConstants::ReportLastDialog) + report.LastDialog());
        if (lastError.empty() && report.LastDialog().empty())
            report.Line(TextConstants::ReportNoError);
        result = script->status() == app::InputScript::Status::TimedOut ? kExitScriptTimedOut : kExitScriptFailed;
    } else if (script && script->status() == app::InputScript::Status::Finished) {
        report.Line(TextConstants::ScriptFinished);
    }
    if (presentation && !presentation->Finish() && result == kExitClean)
        result = kExitNoPicture;
    driver.reset();
    player.scenes().UnloadAll();
    presentation.reset();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = app::ClientOptions::Parse(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0), error);
    if (!options) {
        std::cerr << error << '\n' << TextConstants::Usage << '\n';
        return kExitBadCommandLine;
    }
    if (options->dataPath)
        engine::Application::SetDataPath(*options->dataPath);
    if (options->persistentDataPath)
        engine::Application::SetPersistentDataPath(*options->persistentDataPath);

    engine::Debug::SetEchoToStandardError(true);
    const int sink = AddFileLogSink();
    int result = kExitClean;
    std::optional<app::InputScript> script;
    if (options->configPath && !LoadConfiguration(*options->configPath, error)) {
        engine::Debug::LogError(error);
        result = kExitBadConfiguration;
    } else if (options->scriptPath && !(script = app::InputScript::Load(*options->scriptPath, error))) {
        engine::Debug::LogError(error);
        result = kExitScriptFailed;
    } else {
        result = RunClient(*options, std::move(script));
    }
    engine::Debug::RemoveSink(sink);
    return result;
}
