#include "engine/render/gl/CanvasDrawer.h"

#include "engine/render/gl/GlResources.h"

namespace engine::gl {

std::unique_ptr<CanvasDrawer> CanvasDrawer::Create(GlResources& resources)
{
    return std::unique_ptr<CanvasDrawer>(new CanvasDrawer(resources));
}

CanvasDrawer::CanvasDrawer(GlResources& resources)
    : m_resources(resources)
{
}

CanvasDrawer::~CanvasDrawer() = default;

void CanvasDrawer::Draw(int, int, RenderStats&) { }

} // namespace engine::gl
