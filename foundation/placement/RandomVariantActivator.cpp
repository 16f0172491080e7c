/*
 * Swaps the default variant for a randomly picked one at start, and switches on the picked
 * variant's linked object if it has one.
 */
#include "foundation/placement/RandomVariantActivator.h"

#include "foundation/placement/RandomVariantLink.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <string>

namespace foundation {

void RandomVariantActivator::Start()
{
    // The default index 8 must exist, so eight entries fail and nine pass.
    if (Variants.size() <= DefaultVariant) {
        engine::Debug::LogError(std::string(TextConstants::TooFewVariantsLog) + gameObject().name());
        return;
    }
    const auto picked = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Variants.size())));
    // Switched off before the pick is switched on; the other order would hide the default when it
    // is itself picked.
    if (Variants[DefaultVariant])
        Variants[DefaultVariant]->SetActive(false);
    const engine::Ref<engine::GameObject>& variant = Variants[picked];
    if (!variant) {
        engine::Debug::LogError(std::string(TextConstants::VariantMissingLog) + gameObject().name());
        return;
    }
    variant->SetActive(true);
    if (const auto* link = variant->GetComponent<RandomVariantLink>(); link && link->Target)
        link->Target->SetActive(true);
}

} // namespace foundation
