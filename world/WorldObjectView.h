#pragma once

#include "world/CharacterView.h"
#include "world/CharacterViewFactory.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <utility>

namespace world {

// The world's record of another player or object: its id and the character model that shows
// it. The model is made when the container constructs the record.
class WorldObjectView {
public:
    WorldObjectView(std::string id, int type, int variant, bool ownSide)
        : m_id(std::move(id))
        , m_type(type)
        , m_variant(variant)
        , m_ownSide(ownSide)
    {
    }

    void Construct(CharacterViewFactory& views);

    const std::string& Id() const { return m_id; }
    const std::string& DisplayName() const { return m_displayName; }
    // The model; null once it was destroyed.
    CharacterView* View() const { return m_view.get(); }

    // Keeps the name and gives the model the identity, with a nameplate.
    void SetIdentity(std::string_view displayName, std::string_view id);
    void SetVisible(bool visible);
    bool IsActive() const;
    void PlaceAt(engine::Vector3 position);
    void SetRunning(bool running);
    bool Hidden() const;
    void SetHidden(bool hidden);
    int Area() const { return m_area; }
    void SetArea(int area) { m_area = area; }
    // Destroys the model's object.
    void Destroy();

private:
    std::string m_id;
    int m_type;
    int m_variant;
    bool m_ownSide;
    std::string m_displayName;
    int m_area = 0;
    engine::Ref<CharacterView> m_view;
};

} // namespace world
