/*
 * Swaps the texture on the moon's material when the day changes; DayNightCycle picks the index
 * from the day, the month's length and the number of textures.
 */
#include "world/MoonPhase.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/DayNightCycle.h"
#include "world/TextConstantsWorld.h"

namespace world {

void MoonPhase::ShowDay(int day, int daysInMonth)
{
    if (day == m_lastDay)
        return;
    // Stored before the checks below, so a day that shows nothing is not retried on the next call.
    m_lastDay = day;
    const std::optional<int> index = DayNightCycle::MoonPhaseIndex(day, daysInMonth, static_cast<int>(textures.size()));
    if (!index)
        return;
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer)
        return;
    if (const std::shared_ptr<engine::Material> material = renderer->material())
        material->SetTexture(TextConstants::MoonPhaseTextureProperty, textures[static_cast<std::size_t>(*index)]);
}

} // namespace world
