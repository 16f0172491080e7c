#include "foundation/settings/ClientConfig.h"
#include "foundation/content/ContentAddresses.h"
#include "foundation/content/ConfigTableLoader.h"

#include "engine/core/Log.h"
#include "foundation/json/JsonExtensions.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using foundation::ClientConfig;
using foundation::ConfigTableLoader;

// Text assets by resource path.
class FakeTextAssets final : public foundation::ITextAssetLoader {
public:
    std::map<std::string, std::string, std::less<>> assets;

    std::optional<std::string> LoadText(std::string_view resourcePath) override
    {
        const auto asset = assets.find(resourcePath);
        return asset != assets.end() ? std::optional(asset->second) : std::nullopt;
    }
};

class ClientConfigTest : public ::testing::Test {
protected:
    ~ClientConfigTest() override { ClientConfig::ClearCurrentForTests(); }

    engine::LogCapture m_log;
};

TEST_F(ClientConfigTest, LoadsEveryMemberFromTheTextAsset)
{
    FakeTextAssets assets;
    assets.assets["config/client_config"] = R"({
        "serverAddress": "wss://game.example:4443/ws", "scramblingKeyText": "k\u00e9y",
        "defaultStoredVersion": "1.4", "silenceBattleGate": true, "hideScreenButton2": true,
        "hideScreenButton3": false, "hideSecondActionButton": true, "hideMapButton": true,
        "contentBaseUrl": "https://cdn.example/c/", "manifestUrl": "https://cdn.example/c/manifest",
        "serverCaFile": "/etc/game/ca.pem", "maxMessageBytes": 65536,
        "address1": "https://a.example/1", "address2": "https://a.example/2", "address3": "https://a.example/3",
        "address4": "https://a.example/4", "address5": "https://a.example/5",
        "unknownMember": 3 })";
    EXPECT_EQ(ClientConfig::Current(), nullptr);

    ConfigTableLoader::Load(assets);

    const ClientConfig* config = ClientConfig::Current();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->serverAddress, "wss://game.example:4443/ws");
    EXPECT_EQ(config->scramblingKeyText, "k\xC3\xA9y");
    EXPECT_EQ(config->defaultStoredVersion, "1.4");
    EXPECT_TRUE(config->silenceBattleGate);
    EXPECT_TRUE(config->hideScreenButton2);
    EXPECT_FALSE(config->hideScreenButton3);
    EXPECT_TRUE(config->hideSecondActionButton);
    EXPECT_TRUE(config->hideMapButton);
    EXPECT_EQ(config->serverCaFile, "/etc/game/ca.pem");
    EXPECT_EQ(config->maxMessageBytes, 65536);
    EXPECT_EQ((std::vector{config->address1, config->address2, config->address3, config->address4, config->address5}),
        (std::vector<std::string>{"https://a.example/1", "https://a.example/2", "https://a.example/3",
            "https://a.example/4", "https://a.example/5"}));
    const auto addresses = foundation::ContentAddresses::FromConfig(config);
    EXPECT_EQ(addresses.contentBaseUrl, "https://cdn.example/c/");
    EXPECT_EQ(addresses.manifestUrl, "https://cdn.example/c/manifest");
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 0u);
}

TEST_F(ClientConfigTest, MembersLeftOutKeepTheirDefaults)
{
    ConfigTableLoader::LoadText(R"({"serverAddress": "ws://127.0.0.1:1/"})");
    ASSERT_NE(ClientConfig::Current(), nullptr);
    EXPECT_EQ(ClientConfig::Current()->serverAddress, "ws://127.0.0.1:1/");
    EXPECT_EQ(ClientConfig::Current()->scramblingKeyText, "");
    EXPECT_FALSE(ClientConfig::Current()->hideMapButton);
    EXPECT_EQ(ClientConfig::Current()->maxMessageBytes, ClientConfig::DefaultMaxMessageBytes);
    // Without content addresses the client asks the local content server.
    const auto addresses = foundation::ContentAddresses::FromConfig(ClientConfig::Current());
    EXPECT_EQ(addresses.contentBaseUrl, TextConstants::ContentBaseUrl);
    EXPECT_EQ(addresses.manifestUrl, TextConstants::ManifestUrl);
}

TEST_F(ClientConfigTest, AMissingOrBadRecordGivesTheDefaultsAndAnError)
{
    struct Case {
        const char* why;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"no asset", std::nullopt},
        {"empty text", ""},
        {"not JSON", "{serverAddress: ws://x}"},
        {"cut off", R"({"serverAddress": "ws://x")"},
        {"an array, not an object", R"(["ws://x"])"},
        {"null", "null"},
        {"address of the wrong type", R"({"serverAddress": 5})"},
        {"option of the wrong type", R"({"serverAddress": "ws://x", "hideMapButton": "yes"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClientConfig::SetCurrent(ClientConfig{"ws://old", "old key", "9", true, true, true, true, true});
        m_log.Clear();

        ConfigTableLoader::LoadText(c.text);

        ASSERT_NE(ClientConfig::Current(), nullptr);
        EXPECT_EQ(nlohmann::json(*ClientConfig::Current()), nlohmann::json(ClientConfig{}));
        EXPECT_EQ(m_log.Count(engine::LogType::Error), 1u);
    }
}

TEST_F(ClientConfigTest, RecordRoundTripsThroughItsJson)
{
    const ClientConfig written{"ws://a", "key", "2.0", true, false, true, false, true};
    const auto read = foundation::JsonExtensions::FromJson<ClientConfig>(nlohmann::json(written).dump());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(nlohmann::json(*read), nlohmann::json(written));
}

} // namespace
