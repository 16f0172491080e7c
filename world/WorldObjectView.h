#pragma once

#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <utility>

namespace net {
class ServerConnection;
struct ServerMessage;
} // namespace net

namespace world {

// The world's record of another player or object: its id and the character model that shows it,
// which walks wherever the server relays a move of this id. The model is made when the container
// constructs the record.
class WorldObjectView {
public:
    WorldObjectView(std::string id, int type, int variant, bool ownSide)
        : m_id(std::move(id))
        , m_type(type)
        , m_variant(variant)
        , m_ownSide(ownSide)
    {
    }
    // It listens to the connection with itself.
    WorldObjectView(const WorldObjectView&) = delete;
    WorldObjectView& operator=(const WorldObjectView&) = delete;

    // Makes the model and listens for the relayed moves.
    void Construct(net::ServerConnection& connection, CharacterViewFactory& views);

    const std::string& Id() const { return m_id; }
    const std::string& DisplayName() const { return m_displayName; }
    // The model; null once it was destroyed.
    CharacterView* View() const { return m_view.get(); }

    // Keeps the name and gives the model the identity, with a nameplate.
    void SetIdentity(std::string_view displayName, std::string_view id);
    // The model and its nameplate take the state.
    void SetVisible(bool visible);
    // The model's own active flag.
    bool IsActive() const;
    void PlaceAt(engine::Vector3 position);
    void SetRunning(bool running);
    bool Hidden() const;
    void SetHidden(bool hidden);
    // The level it was made with, changed by the server.
    int Level() const { return m_variant; }
    void SetLevel(int level) { m_variant = level; }
    // The area of the unit's last move.
    int Area() const { return m_area; }
    void SetArea(int area) { m_area = area; }
    // Stops listening and destroys the model's object.
    void Destroy();

    // A relayed move (an envelope whose list's first entry is a unit target of this id): the
    // model stands at the move's start and walks to its target with its kind. Other texts, and
    // moves of other ids, are ignored; an unreadable move is logged and skipped.
    void OnServerMessage(const net::ServerMessage& message, const std::string& text);

private:
    std::string m_id;
    int m_type;
    int m_variant;
    bool m_ownSide;
    std::string m_displayName;
    int m_area = 0;
    engine::Ref<CharacterView> m_view;
    engine::Subscriptions m_subscriptions;
};

} // namespace world
