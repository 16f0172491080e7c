/*
 * Takes a behaviour in and out of the frame loop and sends its lifecycle messages. SetEnabled and
 * the activation hooks go through Enter and Leave, where m_activeAndEnabled turns a repeated call
 * into a no-op, so OnEnable and OnDisable alternate. Coroutines run in the current Player's
 * scheduler: they start only while that flag is set, and deactivation or destruction stops them,
 * but disabling does not.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/CoroutineScheduler.h"
#include "engine/loop/Player.h"

#include <utility>

namespace engine {
namespace {

template<typename Call>
void SendMessage(Behaviour& behaviour, const char* message, Call&& call)
{
    CallGuarded([&] { return behaviour.name() + ": " + message; }, std::forward<Call>(call));
}

} // namespace

Behaviour::Behaviour() = default;

// Beyond the Component part only the enabled flag is copied. The copy begins outside the frame
// loop, not yet started, with no running routines and no registered ones.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other)
    , m_enabled(other.m_enabled)
{
}

Behaviour::~Behaviour()
{
    // The Player may already be gone here, hence TryCurrent. No message is sent; OnDisable and
    // OnDestroy come from InternalDestroy.
    if (auto* player = Player::TryCurrent()) {
        if (m_runningRoutines > 0)
            player->coroutines().StopAll(*this);
        player->RemoveBehaviour(*this);
    }
}

void Behaviour::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        // Before Awake has run only the flag is recorded, and InternalActivated reads it later.
        if (awoken() && gameObject().activeInHierarchy())
            Enter();
    } else if (m_activeAndEnabled) {
        Leave();
    }
}

void Behaviour::Enter()
{
    if (m_activeAndEnabled)
        return;
    // Set before OnEnable is sent, so that OnEnable can already start coroutines.
    m_activeAndEnabled = true;
    Player& player = Player::Current();
    player.AddBehaviour(*this);
    // A behaviour that left before its Start ran is queued again on this entry.
    if (!m_started)
        player.QueueStart(*this);
    SendMessage(*this, "OnEnable", [this] { OnEnable(); });
}

void Behaviour::Leave()
{
    if (!m_activeAndEnabled)
        return;
    // Cleared before OnDisable is sent, so that a coroutine started there is refused and a nested
    // Leave returns at once.
    m_activeAndEnabled = false;
    Player::Current().RemoveBehaviour(*this);
    SendMessage(*this, "OnDisable", [this] { OnDisable(); });
}

void Behaviour::InternalAwake() { SendMessage(*this, "Awake", [this] { Awake(); }); }

void Behaviour::InternalActivated()
{
    if (m_enabled && gameObject().activeInHierarchy())
        Enter();
}

void Behaviour::InternalDeactivated()
{
    StopAllCoroutines();
    Leave();
}

void Behaviour::InternalDestroy()
{
    // Does nothing for a behaviour that has already left, so OnDisable is not sent twice.
    Leave();
    StopAllCoroutines();
    SendMessage(*this, "OnDestroy", [this] { OnDestroy(); });
}

Coroutine Behaviour::StartCoroutine(Routine routine)
{
    if (!IsAlive() || !m_activeAndEnabled) {
        Debug::LogError("coroutine not started: " + name() + " is not active and enabled");
        return {};
    }
    return Player::Current().coroutines().Start(*this, std::move(routine), std::string());
}

Coroutine Behaviour::StartCoroutine(std::string_view routineName)
{
    for (auto& [registered, factory] : m_namedRoutines) {
        if (registered == routineName) {
            // Checked before factory() is called, so a refused start does not build a routine.
            if (!IsAlive() || !m_activeAndEnabled) {
                Debug::LogError("coroutine " + registered + " not started: " + name() + " is not active and enabled");
                return {};
            }
            return Player::Current().coroutines().Start(*this, factory(), registered);
        }
    }
    Debug::LogError("coroutine " + std::string(routineName) + " is not registered on " + name());
    return {};
}

void Behaviour::StopCoroutine(const Coroutine& coroutine)
{
    if (coroutine)
        Player::Current().coroutines().Stop(coroutine.id());
}

void Behaviour::StopCoroutine(std::string_view routineName) { Player::Current().coroutines().StopNamed(*this, routineName); }

void Behaviour::StopAllCoroutines()
{
    if (m_runningRoutines > 0)
        Player::Current().coroutines().StopAll(*this);
}

void Behaviour::RegisterCoroutine(std::string routineName, std::function<Routine()> factory)
{
    // Registering a name again replaces its factory, which takes effect from the next start by
    // that name.
    for (auto& entry : m_namedRoutines) {
        if (entry.first == routineName) {
            entry.second = std::move(factory);
            return;
        }
    }
    m_namedRoutines.emplace_back(std::move(routineName), std::move(factory));
}

} // namespace engine
