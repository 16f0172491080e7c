// One 1/60 s frame of the assembled client scene, with the loading screen up and with the world
// screen (its HUD and compass) shown, and a load of the client scene from scratch (installers,
// the bindings its start resolves, the panels made from their prefabs) with its unload; the load
// is reported per load. A fake game server on loopback takes the connection and answers
// keep-alives; the content addresses lead nowhere, and that fetch has failed before timing starts.
#include "app/ClientScene.h"
#include "app/SceneAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/loop/Player.h"
#include "foundation/settings/ClientConfig.h"
#include "net/TextConstantsNet.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/screens/SingleOverlayScreen.h"
#include "ui/screens/WorldPanelScreen.h"

#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Ten seconds of frames: fewer than the first keep-alive waits for.
constexpr int kWarmUpFrames = 600;

// Counts what is logged and keeps the first error, so that the log stays quiet and costs little
// while frames are timed. Lines may come from the network thread.
class LogCounter {
public:
    LogCounter()
        : m_token(engine::Debug::AddSink([this](engine::LogType type, std::string_view message) { Count(type, message); }))
    {
    }
    ~LogCounter() { engine::Debug::RemoveSink(m_token); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    std::size_t Lines() const { return m_lines.load(); }
    std::size_t Errors() const { return m_errors.load(); }
    std::string FirstError() const
    {
        std::lock_guard lock(m_mutex);
        return m_firstError;
    }

private:
    void Count(engine::LogType type, std::string_view message)
    {
        ++m_lines;
        if (type != engine::LogType::Error)
            return;
        if (m_errors++ == 0) {
            std::lock_guard lock(m_mutex);
            m_firstError = message;
        }
    }

    std::atomic<std::size_t> m_lines = 0;
    std::atomic<std::size_t> m_errors = 0;
    mutable std::mutex m_mutex;
    std::string m_firstError;
    int m_token;
};

// The client scene as the application assembles it, against a fake server that answers the
// world controller's keep-alives so that the connection is never given up while frames run.
class ClientSceneRig {
public:
    ClientSceneRig()
    {
        m_server.On(TextConstants::MessageTypeWorld3).Reply(R"({"type":"keepAlive","status":"ok"})");
        foundation::ClientConfig config;
        config.serverAddress = m_server.Url();
        config.scramblingKeyText = m_server.KeyText();
        foundation::ClientConfig::SetCurrent(config);
        m_assets.contentAddresses.manifestUrl = "http://127.0.0.1:9/manifest";
        m_assets.contentAddresses.contentBaseUrl = "http://127.0.0.1:9/";
        m_clientIndex = app::AddClientScene(m_player.scenes(), m_assets);
        m_emptyIndex = m_player.scenes().AddBuildScene("Empty", [](engine::Scene&) { });
    }
    ~ClientSceneRig() { foundation::ClientConfig::ClearCurrentForTests(); }
    ClientSceneRig(const ClientSceneRig&) = delete;
    ClientSceneRig& operator=(const ClientSceneRig&) = delete;

    // Loads the client scene now; null when the client scene did not become the active one.
    engine::Container* LoadClient() { return LoadNow(m_clientIndex) ? app::ClientContainer(scenes()) : nullptr; }
    // Replaces the client scene with an empty one, which unloads it.
    void UnloadClient() { LoadNow(m_emptyIndex); }

    // Loads the client scene and runs frames until its start has played out: the connection
    // made and the failed content fetch reported. Null, with the run marked failed, when that
    // did not happen.
    engine::Container* StartClient(benchmark::State& state)
    {
        engine::Container* container = LoadClient();
        if (!container) {
            state.SkipWithError("the client scene did not load");
            return nullptr;
        }
        if (!m_server.WaitForConnections(1)) {
            state.SkipWithError("the client did not connect");
            return nullptr;
        }
        Settle();
        return container;
    }

    // Runs frames in real time until nothing has been logged for a while, so that replies and
    // failed fetches land before timing starts rather than during it. Stops well before the
    // first keep-alive is due.
    void Settle()
    {
        constexpr int kQuietFrames = 30;
        constexpr int kMostFrames = 600;
        std::size_t lines = m_log.Lines();
        int quiet = 0;
        for (int frame = 0; frame < kMostFrames && quiet < kQuietFrames; ++frame) {
            m_player.Step(kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::size_t now = m_log.Lines();
            quiet = now == lines ? quiet + 1 : 0;
            lines = now;
        }
    }

    engine::Player& player() { return m_player; }
    engine::SceneManager& scenes() { return m_player.scenes(); }

    // Marks the run as failed when anything was logged as an error; returns whether the run is good.
    bool CheckNoErrors(benchmark::State& state) const
    {
        if (m_log.Errors() == 0)
            return true;
        const std::string message = "an error was logged: " + m_log.FirstError();
        state.SkipWithError(message.c_str());
        return false;
    }

private:
    bool LoadNow(int index)
    {
        scenes().LoadScene(index);
        scenes().ApplyPendingLoad();
        return scenes().GetActiveScene().buildIndex() == index;
    }

    // The counter comes first so that it also sees the server, the scene assets and the unload.
    LogCounter m_log;
    support::FakeGameServer m_server;
    support::ScopedPersistentData m_data;
    engine::Player m_player;
    app::SceneAssets m_assets = app::SceneAssets::Build();
    int m_clientIndex = -1;
    int m_emptyIndex = -1;
};

// Times frames while `screen` is current and checks that it still is afterwards: a screen change
// in the middle (a lost connection, say) would make the numbers describe something else.
void RunFrames(benchmark::State& state, ClientSceneRig& rig, engine::Container& container, const ui::IScreen* screen)
{
    auto& switcher = container.Resolve<ui::ScreenSwitcher>();
    if (!switcher.IsShown(screen)) {
        state.SkipWithError("the screen to measure is not shown");
        return;
    }
    // Untimed frames first: the settling left the caches cold, and a short run would mostly time that.
    rig.player().StepFrames(kWarmUpFrames, kFrameSeconds);
    for (auto _ : state)
        rig.player().Step(kFrameSeconds);
    if (!rig.CheckNoErrors(state))
        return;
    if (!switcher.IsShown(screen))
        state.SkipWithError("the screen changed while frames ran");
}

void BM_ClientFrameAtLoadingScreen(benchmark::State& state)
{
    ClientSceneRig rig;
    engine::Container* container = rig.StartClient(state);
    if (!container)
        return;
    RunFrames(state, rig, *container, &container->Resolve<ui::SingleOverlayScreen>());
}
BENCHMARK(BM_ClientFrameAtLoadingScreen)->Unit(benchmark::kMicrosecond);

void BM_ClientFrameInWorld(benchmark::State& state)
{
    ClientSceneRig rig;
    engine::Container* container = rig.StartClient(state);
    if (!container)
        return;
    auto& world = container->Resolve<ui::WorldPanelScreen>();
    container->Resolve<ui::ScreenSwitcher>().Show(&world);
    rig.Settle();
    RunFrames(state, rig, *container, &world);
}
BENCHMARK(BM_ClientFrameInWorld)->Unit(benchmark::kMicrosecond);

void BM_ClientSceneLoad(benchmark::State& state)
{
    ClientSceneRig rig;
    const std::size_t persistentBefore = rig.scenes().persistentScene().rootCount();
    for (auto _ : state) {
        if (!rig.LoadClient()) {
            state.SkipWithError("the client scene did not load");
            return;
        }
        rig.UnloadClient();
    }
    if (!rig.CheckNoErrors(state))
        return;
    // What a load leaves behind in the persistent scene would pile up over the iterations.
    state.counters["persistent_roots_added"] =
        static_cast<double>(rig.scenes().persistentScene().rootCount() - persistentBefore);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClientSceneLoad)->Unit(benchmark::kMillisecond);

} // namespace
