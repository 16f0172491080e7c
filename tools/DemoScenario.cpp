#include "tools/DemoScenario.h"

#include "foundation/FileHelpers.h"
#include "net/TextConstantsGate.h"
#include "net/TextConstantsNet.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/HttpTestServer.h"
#include "tools/TextConstantsDemo.h"

#include <nlohmann/json.hpp>

namespace tools {

namespace {

std::optional<std::string> Text(const nlohmann::json& json, std::string_view member)
{
    const auto found = json.find(member);
    if (found == json.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// The login reply hands the client its key: a different one would make every later message
// unreadable on one side.
bool KeyAgrees(const nlohmann::json& message, const std::string& serverKey)
{
    if (Text(message, TextConstants::MemberType) != TextConstants::LoginType)
        return true;
    const auto key = Text(message, TextConstants::MemberServerKey);
    return !key || *key == serverKey;
}

bool ReadSteps(const nlohmann::json& list, const std::string& serverKey, std::vector<DemoScenario::Step>& steps,
    std::string& error)
{
    if (!list.is_array()) {
        error = std::string(TextConstants::ScenarioStepsNotList);
        return false;
    }
    for (const nlohmann::json& step : list) {
        if (step.is_string() && step.get<std::string>() == TextConstants::ScenarioSwitchKeyStep) {
            steps.push_back({{}, true});
        } else if (step.is_object() && step.contains(TextConstants::MemberType)) {
            if (!KeyAgrees(step, serverKey)) {
                error = std::string(TextConstants::ScenarioKeyDisagrees);
                return false;
            }
            steps.push_back({step.dump(), false});
        } else {
            error = std::string(TextConstants::ScenarioBadStep) + step.dump();
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<DemoScenario> DemoScenario::Parse(
    std::string_view text, std::string& error, const std::filesystem::path& folder)
{
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = std::string(TextConstants::ScenarioNotObject);
        return std::nullopt;
    }
    DemoScenario scenario;
    const auto keyText = Text(json, TextConstants::ScenarioKeyTextMember);
    const auto serverKey = Text(json, TextConstants::ScenarioServerKeyMember);
    if (!keyText || keyText->empty() || !serverKey || serverKey->empty()) {
        error = std::string(TextConstants::ScenarioKeysMissing);
        return std::nullopt;
    }
    scenario.keyText = *keyText;
    scenario.serverKey = *serverKey;

    const auto replies = json.find(TextConstants::ScenarioRepliesMember);
    if (replies != json.end()) {
        if (!replies->is_object()) {
            error = std::string(TextConstants::ScenarioRepliesNotObject);
            return std::nullopt;
        }
        for (const auto& [type, list] : replies->items()) {
            Replies entry {type, {}};
            if (!ReadSteps(list, scenario.serverKey, entry.steps, error)) {
                error = type + ": " + error;
                return std::nullopt;
            }
            scenario.replies.push_back(std::move(entry));
        }
    }

    const auto pushes = json.find(TextConstants::ScenarioPushesMember);
    if (pushes != json.end()) {
        std::vector<Step> steps;
        if (!ReadSteps(*pushes, scenario.serverKey, steps, error))
            return std::nullopt;
        for (Step& step : steps) {
            if (step.switchKey) {
                error = std::string(TextConstants::ScenarioBadStep) + std::string(TextConstants::ScenarioSwitchKeyStep);
                return std::nullopt;
            }
            scenario.pushes.push_back(std::move(step.reply));
        }
        const auto after = Text(json, TextConstants::ScenarioPushAfterMember);
        if (!after || after->empty()) {
            error = std::string(TextConstants::ScenarioPushAfterMissing);
            return std::nullopt;
        }
        scenario.pushAfter = *after;
    }

    const auto files = json.find(TextConstants::ScenarioFilesMember);
    if (files != json.end()) {
        if (!files->is_object()) {
            error = std::string(TextConstants::ScenarioFilesNotObject);
            return std::nullopt;
        }
        for (const auto& [path, file] : files->items()) {
            // Only a relative name below the scenario's folder.
            const std::filesystem::path relative = file.is_string() ? std::filesystem::path(file.get<std::string>()) : std::filesystem::path();
            bool below = !relative.empty() && relative.is_relative();
            for (const auto& part : relative)
                below = below && part != "..";
            const auto bytes = below ? foundation::FileHelpers::ReadText(folder / relative) : std::nullopt;
            if (path.empty() || path.front() != '/' || !bytes) {
                error = std::string(TextConstants::ScenarioBadFile) + path;
                return std::nullopt;
            }
            scenario.files.emplace_back(path, *bytes);
        }
    }
    return scenario;
}

std::optional<DemoScenario> DemoScenario::Load(const std::filesystem::path& path, std::string& error)
{
    const std::optional<std::string> text = foundation::FileHelpers::ReadText(path);
    if (!text) {
        error = std::string(TextConstants::ScenarioUnreadable) + path.string();
        return std::nullopt;
    }
    auto scenario = Parse(*text, error, path.parent_path());
    if (!scenario)
        error = path.string() + ": " + error;
    return scenario;
}

void DemoScenario::Apply(support::FakeGameServer& server) const
{
    for (const Replies& entry : replies) {
        support::FakeGameServer::Script& script = server.On(entry.type);
        for (const Step& step : entry.steps) {
            if (step.switchKey)
                script.SwitchKey(serverKey);
            else
                script.Reply(step.reply);
        }
    }
    if (pushes.empty())
        return;
    support::FakeGameServer::Script& script = server.On(pushAfter);
    for (const std::string& push : pushes)
        script.Reply(push);
}

void DemoScenario::Apply(support::HttpTestServer& content) const
{
    for (const auto& [path, bytes] : files)
        content.SetRoute(path, {.body = bytes});
}

} // namespace tools
