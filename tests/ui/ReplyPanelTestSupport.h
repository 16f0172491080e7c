#pragma once

#include "engine/content/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/Player.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ConfigTableLoader.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/RemoteImageLoader.h"
#include "net/MessageCipher.h"
#include "net/ServerConnection.h"
#include "ui/screens/ScreenSwitcher.h"

#include "tests/net/FakeTransport.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace replytest {

inline constexpr const char* kKey = "reply-panels-key";

// Downloads that the test completes by hand, in any order.
class FakeDownloader final : public foundation::IByteDownloader {
public:
    struct Pending {
        std::string url;
        Done done;
    };

    void Get(std::string url, Done done) override { pending.push_back({std::move(url), std::move(done)}); }

    std::vector<std::string> Urls() const
    {
        std::vector<std::string> urls;
        for (const auto& download : pending)
            urls.push_back(download.url);
        return urls;
    }
    // Null bytes are a failed download.
    void Complete(size_t index, foundation::SharedBytes bytes)
    {
        ASSERT_LT(index, pending.size());
        if (pending[index].done)
            pending[index].done(std::move(bytes));
    }

    std::vector<Pending> pending;
};

// A PNG file of the given size: the real image loader decodes it before Load returns.
inline foundation::SharedBytes PngBytes(int width, int height)
{
    engine::Texture2D texture(width, height);
    return std::make_shared<const std::vector<std::uint8_t>>(engine::EncodeToPNG(texture));
}

inline int WidthOf(const std::shared_ptr<engine::Texture>& texture) { return texture ? texture->width() : -1; }

inline float TopOf(const engine::Component& row)
{
    return -static_cast<const engine::RectTransform&>(row.transform()).anchoredPosition().y;
}

inline float HeightOf(const engine::RectTransform& rect) { return rect.rect().height; }

// A Player on an 800 x 600 screen with an overlay canvas, an event system and scripted input; a
// real server connection over a fake transport, pumped once per frame as the container's tick
// does; a screen switcher showing the "world" screen; the real image loader and hand-completed
// downloads.
class ReplyPanelScene : public ::testing::Test {
protected:
    ReplyPanelScene()
    {
        foundation::ClientConfig config;
        config.serverAddress = "ws://127.0.0.1:1/";
        config.scramblingKeyText = kKey;
        foundation::ClientConfig::SetCurrent(config);
        auto fake = std::make_unique<nettest::FakeTransport>();
        transport = fake.get();
        connection = std::make_unique<net::ServerConnection>(m_sink, std::move(fake));
        connection->Connect();
        BuildScene();
    }
    // A connection over a real WebSocket to the server that the configuration record names; the
    // test connects it.
    explicit ReplyPanelScene(const std::string& clientConfigText)
    {
        foundation::ConfigTableLoader::LoadText(clientConfigText);
        connection = std::make_unique<net::ServerConnection>(m_sink);
        BuildScene();
    }
    ~ReplyPanelScene() override
    {
        m_pump.Reset();
        connection.reset();
        foundation::ClientConfig::ClearCurrentForTests();
        engine::Screen::SetResolution(1280, 720, false);
    }

    void Frame() { player.Step(1.0f / 60.0f); }
    // Frames until done() holds (the network works on its own threads meanwhile).
    bool FramesUntil(const std::function<bool()>& done) { return support::PumpUntil([this] { Frame(); }, done); }

    // The server's text, received in the next frame.
    void Receive(const std::string& text)
    {
        transport->QueueMessage(net::MessageCipher(kKey).Apply({text.begin(), text.end()}));
        Frame();
    }
    void Receive(const nlohmann::json& message) { Receive(message.dump()); }

    // The texts that reached the transport, unscrambled.
    std::vector<nlohmann::json> Sent() const
    {
        std::vector<nlohmann::json> texts;
        for (const auto& bytes : transport->sent) {
            const auto plain = net::MessageCipher(kKey).Apply(bytes);
            texts.push_back(nlohmann::json::parse(plain.begin(), plain.end()));
        }
        return texts;
    }

    // A click at the middle of the widget, delivered by the scripted input over the next frames.
    void Click(const engine::Component& widget)
    {
        script.AtFrame(engine::Time::frameCount() + 1).ClickAt(uitest::CenterOf(widget.gameObject()));
        for (int frame = 0; frame < 10 && !script.finished(); ++frame)
            Frame();
        ASSERT_TRUE(script.finished());
        Frame();
    }

    class Host : public engine::Behaviour { };

    engine::Player player;
    engine::ScriptedInput script;
    engine::InputDriver driver {player, script};
    engine::LogCapture log;
    engine::GameObject* canvas = nullptr;
    Host* imageHost = nullptr;
    std::unique_ptr<foundation::RemoteImageLoader> imageLoader;
    FakeDownloader downloader;
    nettest::FakeTransport* transport = nullptr;
    std::unique_ptr<net::ServerConnection> connection;
    ui::ScreenSwitcher switcher;
    std::vector<std::string> screenLog;
    uitest::ProbeScreen world {"world", screenLog};
    uitest::ProbeScreen own {"own", screenLog};

private:
    void BuildScene()
    {
        engine::Screen::SetResolution(800, 600, false);
        canvas = &engine::CreateCanvasObject("Canvas");
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        imageHost = &engine::GameObject::Create("ImageHost").AddComponent<Host>();
        imageLoader = std::make_unique<foundation::RemoteImageLoader>(engine::Ref<engine::Behaviour>(imageHost));
        m_pump = player.AddHook(engine::FramePhase::Input, [this] { connection->DispatchReceived(); });
        switcher.Show(&world);
        screenLog.clear();
    }

    foundation::SilentLogSink m_sink;
    engine::Subscription m_pump;
};

struct ServerHolder {
    support::ScopedPersistentData data;
    support::FakeGameServer server;
};

// The scene over a real connection to the loopback game server, which the test connects.
class LoopbackPanelScene : protected ServerHolder, public ReplyPanelScene {
protected:
    LoopbackPanelScene()
        : ReplyPanelScene(server.ClientConfigText())
    {
    }

    void ConnectAndWait()
    {
        bool opened = false;
        subscriptions += connection->Opened.Add([&opened] { opened = true; });
        connection->Connect();
        ASSERT_TRUE(FramesUntil([&opened] { return opened; }));
        ASSERT_TRUE(server.WaitForConnections(1));
    }

    // What the server received, in order.
    std::vector<nlohmann::json> ServerTexts() const
    {
        std::vector<nlohmann::json> texts;
        for (const auto& text : server.ReceivedTexts())
            texts.push_back(nlohmann::json::parse(text));
        return texts;
    }

    engine::Subscriptions subscriptions;
};

} // namespace replytest
