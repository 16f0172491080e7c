#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlResources.h"

#include <memory>
#include <unordered_map>

namespace engine {
class Camera;
class Material;
class Mesh;
}

namespace engine::gl {

class CanvasDrawer;
class GlProgram;

// Draws the render state with OpenGL 3.3 core: every enabled camera in depth order (clear flags,
// viewport, culling mask, projection), its opaque renderers front to back, the sky, then the
// transparent ones (render queue above 2500) back to front with blending; lit materials get
// per-pixel Lambert light from the directional and point lights and the ambient colour, and fog
// when the render settings ask; renderers sharing a mesh and a material that enables instancing
// go out as one instanced draw. Sprite renderers draw their sprite as a quad in their x-y plane,
// blended, from both sides; line renderers, particle systems and text meshes draw geometry made
// for each camera (SceneGeometry.h), blended, from both sides; skinned mesh renderers draw their
// mesh as it is (the meshes carry no bone weights). The overlay canvases are drawn last, over every camera. Needs
// its GL context current for every call, its destructor included.
class GlRenderer {
public:
    // Null, with a logged error, when the shaders do not build on this GL.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // One frame into the framebuffer (0: the window's) of the given size in pixels.
    void Draw(unsigned framebuffer, int width, int height);
    RenderStats stats() const { return m_stats; }
    GlResources& resources() { return m_resources; }

    // Off: instanced draw lists go one draw call per instance, and renderers whose material
    // enables instancing one draw each, as a program without instancing would (the benchmark's
    // comparison). On (the default), renderers of one mesh and one such material draw at once.
    void SetInstancingEnabled(bool enabled) { m_instancing = enabled; }

private:
    GlRenderer();
    struct Frame;
    void DrawCamera(const Camera& camera, Frame& frame);
    void BatchInstanced(Frame& frame);

    GlResources m_resources;
    std::unique_ptr<GlProgram> m_lit;
    std::unique_ptr<GlProgram> m_sky;
    std::unique_ptr<CanvasDrawer> m_canvas;
    // The quad of each sprite drawn, and the material of sprite renderers that have none.
    std::unordered_map<int, std::shared_ptr<Mesh>> m_spriteQuads;
    std::shared_ptr<Material> m_spriteMaterial;
    // The geometry made this frame for each line, particle and text renderer, and the
    // materials of those that have none.
    std::unordered_map<int, std::shared_ptr<Mesh>> m_madeMeshes;
    std::shared_ptr<Material> m_lineMaterial;
    std::shared_ptr<Material> m_particleMaterial;
    std::shared_ptr<Material> m_textMaterial;
    unsigned m_instanceBuffer = 0;
    unsigned m_emptyVertexArray = 0;
    RenderStats m_stats;
    bool m_instancing = true;
};

// What a framebuffer holds now (0: the window's, as last shown).
RenderPixels ReadFramebuffer(unsigned framebuffer, int width, int height);

} // namespace engine::gl
