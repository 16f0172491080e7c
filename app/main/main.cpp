#include "app/ClientOptions.h"
#include "app/ClientScene.h"
#include "app/InputScript.h"
#include "app/RunLog.h"
#include "app/RunReport.h"
#include "app/SandboxScene.h"
#include "app/SceneAssets.h"
#include "app/StartScene.h"
#include "app/StartupSteps.h"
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

#include <csignal>
#include <iostream>
#include <optional>
#include <span>
#include <string>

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

// Runs the start scene, then the client scene, until the client quits; returns the exit code.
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
    std::optional<app::SceneAssets> assets;
    if (options.sandbox) {
        player.scenes().LoadScene(app::AddSandboxScene(player.scenes()));
    } else {
        assets = app::SceneAssets::Build();
        // The start panel first: its start button loads the client scene, the next in the build.
        const int start = app::AddStartScene(player.scenes());
        // Battles show on the three-dimensional board; the duel's own choice of moves stays on
        // (launch flag 1 off keeps it with the board).
        app::GameInstaller::Fields fields;
        fields.useBoardScene = true;
        fields.boardControllerPrefab = assets->boardControllerPrefab;
        fields.launchFlag1 = false;
        app::AddClientScene(player.scenes(), *assets, fields);
        player.scenes().LoadScene(start);
    }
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
    const app::RunLog runLog;
    int result = kExitClean;
    std::optional<app::InputScript> script;
    // The sandbox needs no server, so no configuration record.
    if (!options->sandbox && !app::StartupSteps::Run(options->configPath, error)) {
        engine::Debug::LogError(error);
        result = kExitBadConfiguration;
    } else if (options->scriptPath && !(script = app::InputScript::Load(*options->scriptPath, error))) {
        engine::Debug::LogError(error);
        result = kExitScriptFailed;
    } else {
        result = RunClient(*options, std::move(script));
    }
    return result;
}
