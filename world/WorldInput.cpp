#include "world/WorldInput.h"

#include "engine/input/Input.h"

namespace world {

void WorldInput::Update()
{
    if (engine::Input::GetMouseButtonDown(0))
        Clicked.Raise(engine::Input::mousePosition());
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        QuitRequested.Raise();
}

} // namespace world
