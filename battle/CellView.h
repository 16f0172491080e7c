#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/core/Transient.h"

namespace battle {

// One cell of the flat board: a button that reports its (column, row) when clicked. It sits on
// an object with a Button and a RectTransform.
class CellView final : public engine::Behaviour {
public:
    engine::Event<engine::Vector2Int> Clicked;

    // Stores the cell and adds one click listener to the object's Button.
    void SetCell(engine::Vector2Int cell);
    engine::Vector2Int Cell() const { return m_cell; }

    engine::Vector2 GetSize() const;
    engine::Vector2 GetPosition() const;
    void SetPosition(engine::Vector2 position);

private:
    engine::Vector2Int m_cell {};
    engine::Transient<bool> m_listening;
};

} // namespace battle
