#pragma once

#include "engine/render/RenderBackend.h"

#include <memory>

namespace engine::gl {

class GlResources;

// Draws the overlay canvases over the cameras' views.
class CanvasDrawer {
public:
    static std::unique_ptr<CanvasDrawer> Create(GlResources& resources);
    ~CanvasDrawer();
    CanvasDrawer(const CanvasDrawer&) = delete;
    CanvasDrawer& operator=(const CanvasDrawer&) = delete;

    void Draw(int width, int height, RenderStats& stats);

private:
    explicit CanvasDrawer(GlResources& resources);
    GlResources& m_resources;
};

} // namespace engine::gl
