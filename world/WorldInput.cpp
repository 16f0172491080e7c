#include "world/WorldInput.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace world {

void WorldInput::Update()
{
    // A press on the interface is the interface's, not the world's.
    const engine::EventSystem* events = engine::EventSystem::current();
    if (engine::Input::GetMouseButtonDown(0) && !(events && events->IsPointerOverGameObject()))
        Clicked.Raise(engine::Input::mousePosition());
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        QuitRequested.Raise();
}

} // namespace world
