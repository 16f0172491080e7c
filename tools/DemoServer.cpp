// The local servers of a demo run: the fake game server playing a scenario, and a static content
// server for a folder of packed bundles, both on loopback ports that the system picks.
//
//   demo_server --scenario FILE --content DIR --config-out FILE [--seconds N]
//
// It writes the client's configuration record for the two servers to the --config-out file,
// prints their URLs and the type of every message it receives, and runs until SIGINT or SIGTERM
// (or for N seconds). Exit codes: 0 stopped, 1 a bad scenario, content folder or record path,
// 2 bad arguments.

#include "engine/io/FileUtil.h"
#include "foundation/settings/ClientConfig.h"
#include "net/TextConstantsNet.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/HttpTestServer.h"
#include "tools/DemoScenario.h"
#include "tools/TextConstantsDemo.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr int kStopped = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

volatile std::sig_atomic_t g_stop = 0;

void RequestStop(int)
{
    g_stop = 1;
}

struct Arguments {
    std::filesystem::path scenario;
    std::filesystem::path content;
    std::filesystem::path configOut;
    std::optional<double> seconds;
};

std::optional<Arguments> ParseArguments(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string_view value = argv[++i];
        if (name == "--scenario") {
            arguments.scenario = value;
        } else if (name == "--content") {
            arguments.content = value;
        } else if (name == "--config-out") {
            arguments.configOut = value;
        } else if (name == "--seconds") {
            double seconds = 0.0;
            const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (status != std::errc() || end != value.data() + value.size() || seconds <= 0.0)
                return std::nullopt;
            arguments.seconds = seconds;
        } else {
            return std::nullopt;
        }
    }
    if (arguments.scenario.empty() || arguments.content.empty() || arguments.configOut.empty())
        return std::nullopt;
    return arguments;
}

void Print(std::string_view line)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::cout << TextConstants::DemoPrefix << line << '\n' << std::flush;
}

// The type of a received text; the rest may hold the player's secrets and is not printed.
std::string TypeOf(const std::string& text)
{
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto type = json.is_object() ? json.find(TextConstants::MemberType) : json.end();
    return json.is_object() && type != json.end() && type->is_string() ? type->get<std::string>() : std::string("?");
}

bool WriteConfig(const std::filesystem::path& path, const foundation::ClientConfig& config)
{
    nlohmann::json json;
    to_json(json, config);
    // Whole or not at all: the demo script starts the client as soon as the record is there.
    return engine::WriteFileAtomically(path, json.dump(2) + '\n');
}

} // namespace

int main(int argc, char** argv)
{
    const auto arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << TextConstants::DemoUsage << '\n';
        return kBadArguments;
    }
    std::string error;
    const auto scenario = tools::DemoScenario::Load(arguments->scenario, error);
    if (!scenario) {
        std::cerr << TextConstants::DemoPrefix << error << '\n';
        return kFailed;
    }
    std::error_code code;
    const auto manifest = arguments->content / TextConstants::DemoContentManifestName;
    if (!std::filesystem::is_regular_file(manifest, code)) {
        std::cerr << TextConstants::DemoPrefix << TextConstants::DemoNoManifest << manifest.string() << '\n';
        return kFailed;
    }

    support::HttpTestServer content {{.root = arguments->content}};
    scenario->Serve(content);
    support::FakeGameServer game {support::FakeGameServer::Options {.keyText = scenario->keyText}};
    scenario->Apply(game, content.Url(TextConstants::DemoContentRoot));
    game.OnMessage([](support::FakeGameServer::Peer&, const std::string& text) {
        Print(std::string(TextConstants::DemoReceived) + TypeOf(text));
    });

    foundation::ClientConfig config;
    config.serverAddress = game.Url();
    config.scramblingKeyText = scenario->keyText;
    config.contentBaseUrl = content.Url(TextConstants::DemoContentRoot);
    config.manifestUrl = content.Url(std::string(TextConstants::DemoContentRoot)
        + std::string(TextConstants::DemoContentManifestName));
    config.address1 = content.Url(TextConstants::DemoAddress1Path);
    config.address2 = content.Url(TextConstants::DemoAddress2Path);
    config.address3 = content.Url(TextConstants::DemoAddress3Path);
    config.address4 = content.Url(TextConstants::DemoAddress4Path);
    config.address5 = content.Url(TextConstants::DemoAddress5Path);
    if (!WriteConfig(arguments->configOut, config)) {
        std::cerr << TextConstants::DemoPrefix << TextConstants::DemoConfigUnwritable << arguments->configOut.string()
                  << '\n';
        return kFailed;
    }
    Print(std::string(TextConstants::DemoGameServerLine) + config.serverAddress);
    Print(std::string(TextConstants::DemoContentServerLine) + config.contentBaseUrl);
    Print(std::string(TextConstants::DemoConfigWritten) + arguments->configOut.string());

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const auto started = std::chrono::steady_clock::now();
    while (!g_stop) {
        if (arguments->seconds
            && std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= *arguments->seconds)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Print(TextConstants::DemoStopped);
    return kStopped;
}
