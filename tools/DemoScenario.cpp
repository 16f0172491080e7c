/*
 * Turns a JSON scenario into plain lists of messages and files, then plays them into the test
 * servers. Load reads the file and passes its text and folder to Parse, which checks everything up
 * front and gives back either a complete scenario or nothing, with the reason in the error text.
 * Apply and Serve only read the finished scenario, one for the game server and one for the content
 * server, and neither depends on the other having run.
 */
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

// A missing member and one that is not a string look the same to callers, so a numeric key in the
// scenario is reported as a missing key.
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
    // Only a key given as text can disagree. A login reply that names none passes.
    const auto key = Text(message, TextConstants::MemberServerKey);
    return !key || *key == serverKey;
}

// Appends to steps without clearing them, which lets Parse gather several turns in one list. After
// a failure the steps read so far remain, and the callers drop them.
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
            // The message is kept as compact JSON text. The library sorts object members by name,
            // so their order in the file is not preserved.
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
    // With exceptions turned off, bad syntax yields a discarded value that is not an object, so
    // the check below covers both broken text and a wrong top-level type.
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
            Replies entry {type, {}, {}};
            // A plain list counts as one turn, so both notations share the loop below. A value
            // that is neither a list nor an object also lands here and is refused by ReadSteps.
            std::vector<nlohmann::json> turns {list};
            if (list.is_object()) {
                const auto found = list.find(TextConstants::ScenarioTurnsMember);
                if (found == list.end() || !found->is_array() || found->empty()) {
                    error = type + ": " + std::string(TextConstants::ScenarioTurnsNotList);
                    return std::nullopt;
                }
                turns = found->get<std::vector<nlohmann::json>>();
            }
            // Turns are flattened into one list, with the start of each later turn noted. For [[a,
            // b], [], [c]] the steps are a, b, c and turnStarts is {2, 2}.
            for (std::size_t turn = 0; turn < turns.size(); ++turn) {
                if (turn > 0)
                    entry.turnStarts.push_back(entry.steps.size());
                if (!ReadSteps(turns[turn], scenario.serverKey, entry.steps, error)) {
                    error = type + ": " + error;
                    return std::nullopt;
                }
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
            // Pushes are stored as bare texts, which have no way to express a key switch, so one
            // is refused here.
            if (step.switchKey) {
                error = std::string(TextConstants::ScenarioBadStep) + std::string(TextConstants::ScenarioSwitchKeyStep);
                return std::nullopt;
            }
            scenario.pushes.push_back(std::move(step.reply));
        }
        // The trigger type is required as soon as "pushes" is present, even with an empty list.
        // Without "pushes" it is not read at all.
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
        for (const auto& [path, name] : files->items()) {
            // The bytes are read now and kept in memory, so an unreadable file fails the load
            // instead of a later request. A name that is not a string takes the same error path.
            const auto bytes = name.is_string() ? foundation::FileHelpers::ReadText(folder / name.get<std::string>())
                                                : std::nullopt;
            if (!bytes) {
                error = std::string(TextConstants::ScenarioFileUnreadable) + name.dump();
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
    // Passing the parent folder makes file names in the scenario relative to the scenario itself,
    // not to the working directory.
    auto scenario = Parse(*text, error, path.parent_path());
    if (!scenario)
        error = path.string() + ": " + error;
    return scenario;
}

void DemoScenario::Apply(support::FakeGameServer& server, std::string_view contentBase) const
{
    const auto withContent = [contentBase](std::string text) {
        if (contentBase.empty())
            return text;
        // The search goes on behind the inserted address, so an address that contained the token
        // could not cause an endless loop. The token includes the slash, and the address ends in
        // one: "{content}/a.png" gets a single slash.
        for (std::size_t at = text.find(TextConstants::ScenarioContentToken); at != std::string::npos;
             at = text.find(TextConstants::ScenarioContentToken, at + contentBase.size()))
            text.replace(at, TextConstants::ScenarioContentToken.size(), contentBase);
        return text;
    };
    for (const Replies& entry : replies) {
        support::FakeGameServer::Script& script = server.On(entry.type);
        // A turn may be empty: several turns then begin at the same step, or after the last one.
        std::size_t turn = 0;
        // The turn counter only moves forward, which works because turnStarts never decreases.
        // With starts {2, 2}, step 2 begins two turns in a row, and the first of them stays empty.
        const auto beginTurnsAt = [&](std::size_t step) {
            for (; turn < entry.turnStarts.size() && entry.turnStarts[turn] == step; ++turn)
                script.NextTurn();
        };
        for (std::size_t i = 0; i < entry.steps.size(); ++i) {
            beginTurnsAt(i);
            const Step& step = entry.steps[i];
            if (step.switchKey)
                script.SwitchKey(serverKey);
            else
                script.Reply(withContent(step.reply));
        }
        // An empty last turn starts at steps.size(), which the loop never reaches. For [[a], []]
        // the start is 1, and only this call begins that turn.
        beginTurnsAt(entry.steps.size());
    }
    if (pushes.empty())
        return;
    // Scripting the pushes after the loop puts them behind the replies of that type. If the type
    // has several turns, they follow the steps of the last one.
    support::FakeGameServer::Script& script = server.On(pushAfter);
    for (const std::string& push : pushes)
        script.Reply(push);
}

void DemoScenario::Serve(support::HttpTestServer& content) const
{
    for (const auto& [path, bytes] : files) {
        support::HttpTestRoute route;
        // The scenario is const here, so the bytes are copied and the same scenario can be served
        // again.
        route.body = bytes;
        content.SetRoute(path, std::move(route));
    }
}

} // namespace tools
