/*
 * Defines the layer's constructor and destructor where Transform is a complete type.
 */
#include "engine/render/PostProcessLayer.h"

#include "engine/core/Transform.h"

namespace engine {

PostProcessLayer::PostProcessLayer() = default;

PostProcessLayer::~PostProcessLayer() = default;

} // namespace engine
