/*
 * Shows or hides a panel by setting its game object's active state.
 */
#include "ui/screens/PanelVisibility.h"

#include "engine/core/GameObject.h"

namespace ui {

void PanelVisibility::SetVisible(engine::Component& panel, bool visible) { panel.gameObject().SetActive(visible); }

} // namespace ui
