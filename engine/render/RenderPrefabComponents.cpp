/*
 * Turns JSON component descriptions into live render components: Register hands the registry one
 * builder per type name, and the small readers before it check and convert the fields. Each
 * builder reads its fields before it calls AddComponent, so a description that a reader rejects
 * leaves the object without a half-configured component. The readers report a bad field by
 * throwing std::invalid_argument. For an animator, Controller builds the whole state graph from
 * nested lists and turns every refusal by the controller into the same exception.
 */
#include "engine/render/RenderPrefabComponents.h"

#include "engine/content/PrefabComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

// ReadPrimitive compares these names exactly, so "cube" matches none of them. The array's size is
// part of its type: a new entry needs the 6 raised as well.
constexpr std::array<std::pair<std::string_view, PrimitiveType>, 6> kPrimitives = {{
    {"Sphere", PrimitiveType::Sphere},
    {"Capsule", PrimitiveType::Capsule},
    {"Cylinder", PrimitiveType::Cylinder},
    {"Cube", PrimitiveType::Cube},
    {"Plane", PrimitiveType::Plane},
    {"Quad", PrimitiveType::Quad},
}};

PrimitiveType ReadPrimitive(const nlohmann::json& fields)
{
    const auto member = fields.find("primitive");
    // Unlike the optional fields read further down, a missing primitive is an error, since there
    // is no default shape to fall back on.
    if (member == fields.end() || !member->is_string())
        throw std::invalid_argument("primitive must name one of the engine's primitives");
    for (const auto& [name, type] : kPrimitives)
        if (member->get<std::string>() == name)
            return type;
    throw std::invalid_argument("no primitive named " + member->get<std::string>());
}

Color ReadColor(const nlohmann::json& fields)
{
    const auto member = fields.find("color");
    if (member == fields.end())
        return Color::white();
    // The upper limit also bounds the loop below, which writes one element of the four-element
    // array per entry.
    if (!member->is_array() || member->size() < 3 || member->size() > 4)
        throw std::invalid_argument("color must be three or four numbers");
    // Alpha starts at 1, so [1, 0, 0] gives opaque red (1, 0, 0, 1), while a fourth number
    // overwrites it.
    float values[4] {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < member->size(); ++i) {
        const auto& value = (*member)[i];
        // The range test is negated so that NaN, for which both comparisons are false, is refused
        // too. The type is checked first because get<double>() on a text would throw the JSON
        // library's own exception instead of this one.
        if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= 1.0))
            throw std::invalid_argument("color must be numbers from 0 to 1");
        values[i] = value.get<float>();
    }
    return Color(values[0], values[1], values[2], values[3]);
}


using nlohmann::json;

// Readers of optional members: absent gives the fallback, a member of the wrong kind throws (the
// loader then skips the component).
std::string Text(const json& fields, const char* name, std::string fallback = {})
{
    const auto member = fields.find(name);
    if (member == fields.end())
        return fallback;
    if (!member->is_string())
        throw std::invalid_argument(std::string(name) + " must be a text");
    return member->get<std::string>();
}

// Whole numbers are accepted as well as fractions: a 2 in the description comes back as 2.0f.
float Number(const json& fields, const char* name, float fallback)
{
    const auto member = fields.find(name);
    if (member == fields.end())
        return fallback;
    if (!member->is_number() || !std::isfinite(member->get<double>()))
        throw std::invalid_argument(std::string(name) + " must be a finite number");
    return member->get<float>();
}

// Numbers do not count as flags: a 0 or 1 in the description throws rather than being converted.
bool Flag(const json& fields, const char* name, bool fallback)
{
    const auto member = fields.find(name);
    if (member == fields.end())
        return fallback;
    if (!member->is_boolean())
        throw std::invalid_argument(std::string(name) + " must be true or false");
    return member->get<bool>();
}

const json& List(const json& fields, const char* name)
{
    // The function returns a reference, so the empty list has to outlive the call; a local one
    // would dangle in the caller's loop. When the member exists, the reference points into fields
    // and lives as long as that does.
    static const json empty = json::array();
    const auto member = fields.find(name);
    if (member == fields.end())
        return empty;
    if (!member->is_array())
        throw std::invalid_argument(std::string(name) + " must be a list");
    return *member;
}

// Finds an enum value by its exact, case-sensitive name, so "float" is not "Float". An empty or
// unknown text throws, with what naming the kind of value in the message.
template<typename Enum, std::size_t N>
Enum Named(const std::string& text, const std::array<std::pair<const char*, Enum>, N>& names, const char* what)
{
    for (const auto& [name, value] : names) {
        if (text == name)
            return value;
    }
    throw std::invalid_argument(std::string("unknown ") + what + " " + text);
}

AnimatorControllerParameterType ParameterType(const std::string& text)
{
    static constexpr std::array<std::pair<const char*, AnimatorControllerParameterType>, 4> names { {
        { "Float", AnimatorControllerParameterType::Float },
        { "Int", AnimatorControllerParameterType::Int },
        { "Bool", AnimatorControllerParameterType::Bool },
        { "Trigger", AnimatorControllerParameterType::Trigger },
    } };
    return Named(text, names, "parameter type");
}

AnimatorConditionMode ConditionMode(const std::string& text)
{
    static constexpr std::array<std::pair<const char*, AnimatorConditionMode>, 6> names { {
        { "If", AnimatorConditionMode::If },
        { "IfNot", AnimatorConditionMode::IfNot },
        { "Greater", AnimatorConditionMode::Greater },
        { "Less", AnimatorConditionMode::Less },
        { "Equals", AnimatorConditionMode::Equals },
        { "NotEqual", AnimatorConditionMode::NotEqual },
    } };
    return Named(text, names, "condition mode");
}

AnimatorStateTransition Transition(const json& fields)
{
    AnimatorStateTransition transition;
    // An absent "to" gives an empty name. No state can have one, as AddState refuses it, so the
    // controller then refuses the transition.
    transition.destinationState = Text(fields, "to");
    for (const json& condition : List(fields, "conditions")) {
        // Without "mode" a condition is an If, which fits a Bool or Trigger parameter but not a
        // Float or Int one. As parameters are Float unless they say otherwise, a condition on such
        // a parameter has to name its mode.
        transition.conditions.push_back({ ConditionMode(Text(condition, "mode", "If")), Text(condition, "parameter"),
            Number(condition, "threshold", 0.0f) });
    }
    // The presence of the key decides, not its value: "exitTime": 0.9 gives true and 0.9, while
    // leaving it out gives false and stores the fallback of 1.
    transition.hasExitTime = fields.contains("exitTime");
    transition.exitTime = Number(fields, "exitTime", 1.0f);
    transition.duration = Number(fields, "duration", 0.0f);
    return transition;
}

// The controller of a description; every refused addition throws, so a faulty description gives
// no animator rather than a partial one.
std::shared_ptr<RuntimeAnimatorController> Controller(const json& fields, const std::string& name)
{
    auto controller = std::make_shared<RuntimeAnimatorController>(name);
    auto require = [](bool added, const std::string& what) {
        if (!added)
            throw std::invalid_argument("the animator refused " + what);
    };
    // Parameters and states go in before the transitions, because the controller looks up every
    // name a transition uses at the moment it is added.
    for (const json& parameter : List(fields, "parameters")) {
        const std::string parameterName = Text(parameter, "name");
        require(controller->AddParameter(parameterName, ParameterType(Text(parameter, "type", "Float"))),
            "the parameter " + parameterName);
    }
    for (const json& state : List(fields, "states")) {
        const std::string stateName = Text(state, "name");
        std::shared_ptr<AnimationClip> clip;
        // "length" and "loop" are read just for a state with a clip; without "clip" they are
        // ignored and the state gets a null clip. "speed" belongs to the state and is read either
        // way.
        if (state.contains("clip"))
            clip = std::make_shared<AnimationClip>(
                Text(state, "clip"), Number(state, "length", 1.0f), 30.0f, Flag(state, "loop", false));
        require(controller->AddState(stateName, std::move(clip), 0, Number(state, "speed", 1.0f)), "the state " + stateName);
    }
    // This has to follow the loop over the states, since SetDefaultState refuses a name that is
    // not there yet.
    if (fields.contains("default"))
        require(controller->SetDefaultState(Text(fields, "default")), "the default state");
    // All states exist by now, so two of them can lead to each other, such as Idle to Walk and
    // Walk to Idle, in whatever order the list gives.
    for (const json& transition : List(fields, "transitions")) {
        const std::string to = Text(transition, "to");
        // Leaving "from" out is not the same as giving an empty text: the empty text is looked up
        // as a state name and refused.
        if (transition.contains("from"))
            require(controller->AddTransition(Text(transition, "from"), Transition(transition)), "a transition to " + to);
        else
            require(controller->AddAnyStateTransition(Transition(transition)), "a transition to " + to);
    }
    return controller;
}

} // namespace

// The builders capture nothing, so they depend on no state of this call and can run at any later
// time.
void RenderPrefabComponents::Register()
{
    PrefabComponentRegistry::Register("MeshFilter", [](GameObject& object, const nlohmann::json& fields) {
        const PrimitiveType primitive = ReadPrimitive(fields);
        object.AddComponent<MeshFilter>().SetSharedMesh(Mesh::CreatePrimitive(primitive));
    });
    PrefabComponentRegistry::Register("MeshRenderer", [](GameObject& object, const nlohmann::json& fields) {
        const Color color = ReadColor(fields);
        std::string shaderName = "Standard";
        if (const auto shader = fields.find("shader"); shader != fields.end()) {
            if (!shader->is_string())
                throw std::invalid_argument("shader must be a shader's name");
            shaderName = shader->get<std::string>();
        }
        // The shader is looked up before the component is added, so an unknown name leaves the
        // object without a renderer.
        auto shader = Shader::Find(shaderName);
        if (!shader)
            throw std::invalid_argument("no shader named " + shaderName);
        // Each run of this builder makes a new material, so two descriptions with the same colour
        // and shader still get separate ones.
        auto material = std::make_shared<Material>(std::move(shader));
        material->SetColor(color);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    });
    PrefabComponentRegistry::Register("TextMesh", [](GameObject& object, const json& fields) {
        std::string text = Text(fields, "text");
        const float fontSize = Number(fields, "fontSize", 0.0f);
        const float characterSize = Number(fields, "characterSize", 1.0f);
        auto& mesh = object.AddComponent<TextMesh>();
        mesh.SetText(std::move(text));
        // The cast drops the fraction: 12.7 becomes 12.
        mesh.SetFontSize(static_cast<int>(fontSize));
        mesh.SetCharacterSize(characterSize);
    });
    PrefabComponentRegistry::Register("Animator", [](GameObject& object, const json& fields) {
        // The controller takes the object's name, which then appears in the errors it logs, so a
        // refused description can be traced to its object.
        auto controller = Controller(fields, object.name());
        const float speed = Number(fields, "speed", 1.0f);
        auto& animator = object.AddComponent<Animator>();
        animator.SetRuntimeAnimatorController(std::move(controller));
        animator.SetSpeed(speed);
    });
}

} // namespace engine
