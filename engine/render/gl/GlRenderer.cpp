/*
 * Draws the active and the persistent scene through each camera into a framebuffer with OpenGL,
 * then the canvas on top. Draw gathers the renderers and lights once into a Frame; DrawCamera then
 * turns them into DrawItems for its own view, sorts them, lets BatchInstanced merge runs when
 * instancing is on, and issues the GL calls. Cameras share the Frame but rebuild its item list, so
 * one camera must finish before the next starts. Geometry made for lines, particles and text is
 * cached between frames and dropped once a whole frame passes without its being made. Everything
 * here needs the GL context current.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/content/Sprite.h"
#include "engine/content/Texture2D.h"
#include "engine/render/gl/CanvasDrawer.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/SceneGeometry.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <unordered_set>
#include <optional>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace engine::gl {
namespace {

// These two limits must equal the array sizes written out in kLitFragment, 4 and 8. Lights past a
// limit are ignored: with five directional lights, the fifth adds nothing.
constexpr int kMaxDirectionalLights = 4;
constexpr int kMaxPointLights = 8;
// Render queues above this are transparent: drawn after the opaque ones, blended, back to front.
constexpr int kLastOpaqueQueue = 2500;
// The instance matrix takes attribute locations 4 to 7, one per column.
constexpr GLuint kModelAttribute = 4;

// Normals go through the inverse transpose of the model matrix, which keeps them perpendicular
// under uneven scale: a scale of (2, 1, 1) turns the normal (1, 1, 0) into (0.5, 1, 0), and the
// fragment stage normalizes it. a_model holds one constant value for a plain draw and steps per
// instance for an instanced one.
constexpr std::string_view kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform vec4 u_textureST;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main()
{
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = transpose(inverse(mat3(a_model))) * a_normal;
    v_uv = a_uv * u_textureST.xy + u_textureST.zw;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// A point light's w is its range. Falloff is one minus the squared distance ratio, then squared:
// at half range 0.75 * 0.75 = 0.5625, at full range 0. Fog parameters are density, start and end;
// linear fog from 10 to 110 leaves half the surface colour at distance 60. Fog is mixed in after
// lighting and leaves alpha alone.
constexpr std::string_view kLitFragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform int u_lit;
uniform int u_opaque;
uniform int u_alphaTexture;
uniform vec3 u_ambient;
uniform int u_directionalCount;
uniform vec3 u_directionalDirection[4];
uniform vec3 u_directionalColor[4];
uniform int u_pointCount;
uniform vec4 u_pointPosition[8];
uniform vec3 u_pointColor[8];
uniform int u_fogMode;
uniform vec3 u_fogColor;
uniform vec3 u_fogParameters;
uniform vec3 u_cameraPosition;
out vec4 o_color;
void main()
{
    vec4 texel = texture(u_mainTex, v_uv);
    if (u_alphaTexture == 1)
        texel = vec4(1.0, 1.0, 1.0, texel.r);
    vec4 albedo = texel * u_color * v_color;
    vec3 rgb = albedo.rgb;
    if (u_lit == 1) {
        vec3 n = normalize(v_normal);
        vec3 light = u_ambient;
        for (int i = 0; i < u_directionalCount; ++i)
            light += u_directionalColor[i] * max(dot(n, -u_directionalDirection[i]), 0.0);
        for (int i = 0; i < u_pointCount; ++i) {
            vec3 toLight = u_pointPosition[i].xyz - v_world;
            float distance = length(toLight);
            float falloff = clamp(1.0 - pow(distance / u_pointPosition[i].w, 2.0), 0.0, 1.0);
            light += u_pointColor[i] * falloff * falloff * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
        }
        rgb *= light;
    }
    if (u_fogMode != 0) {
        float distance = length(v_world - u_cameraPosition);
        float visible = 1.0;
        if (u_fogMode == 1)
            visible = clamp((u_fogParameters.z - distance) / max(u_fogParameters.z - u_fogParameters.y, 1e-4), 0.0, 1.0);
        else if (u_fogMode == 2)
            visible = exp(-u_fogParameters.x * distance);
        else
            visible = exp(-pow(u_fogParameters.x * distance, 2.0));
        rgb = mix(u_fogColor, rgb, visible);
    }
    o_color = vec4(rgb, u_opaque == 1 ? 1.0 : albedo.a);
}
)";

// The sky: a full-screen triangle behind everything, lighter towards the horizon.
constexpr std::string_view kSkyVertex = R"(#version 330 core
out vec2 v_clip;
void main()
{
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    v_clip = corner * 2.0 - 1.0;
    gl_Position = vec4(v_clip, 1.0, 1.0);
}
)";

// The view ray is the difference of the pixel's unprojected far and near points, which holds for
// perspective and orthographic cameras alike. The square root makes the gradient steepest at the
// horizon: at up = 0.25 the colour is already halfway to the zenith tint.
constexpr std::string_view kSkyFragment = R"(#version 330 core
in vec2 v_clip;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_tint;
out vec4 o_color;
void main()
{
    vec4 far = u_inverseViewProjection * vec4(v_clip, 1.0, 1.0);
    vec4 near = u_inverseViewProjection * vec4(v_clip, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = direction.y;
    vec3 horizon = mix(u_tint, vec3(1.0), 0.45);
    vec3 rgb = up >= 0.0 ? mix(horizon, u_tint, sqrt(up)) : mix(horizon, u_tint * 0.35, sqrt(-up));
    o_color = vec4(rgb, 1.0);
}
)";

// Decides by shader name alone. A name must match exactly or start with "Unlit/" or "UI/", so
// "UnlitColor" would be lit. A material without a shader counts as lit.
bool IsUnlit(const Material& material)
{
    const auto& shader = material.shader();
    if (!shader)
        return false;
    const std::string& name = shader->name();
    return name == "Unlit" || name == "Sprite" || name == "Particle" || name == "Line" || name.starts_with("Unlit/")
        || name.starts_with("UI/");
}

// One thing to draw: a sub-mesh with a material, once at `model` or at every instance matrix.
struct DrawItem {
    // The pointers in an item are borrowed. They hold for one camera's pass, while the scene, the
    // mesh caches and the instanced draws they came from stay unchanged.
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const MaterialPropertyBlock* properties = nullptr;
    // Used only while instances is empty; otherwise the instance matrices replace it.
    Matrix4x4 model;
    // Views matrices stored elsewhere, in an InstancedDraw or in a list of Frame::batches, so that
    // storage must outlive the item.
    std::span<const Matrix4x4> instances;
    // Starts as the material's render queue; sprites and made geometry are raised to at least the
    // transparent queue.
    int queue = 0;
    // Squared distance from the eye to the centre of the bounds, which orders items just as the
    // true distance would without a square root.
    float distance = 0.0f;
    // A sprite: its own texture and tint over the material's, seen from both sides.
    const Texture* texture = nullptr;
    // Multiplied channel by channel with the material's colour, alpha included.
    std::optional<Color> tint;
    bool twoSided = false;
    // A GL texture of its own (the font atlas), whose one channel is the coverage.
    unsigned coverageTexture = 0;
};

// A sprite's rectangle in world units around its pivot, facing -z, with the sprite's texture
// coordinates.
std::shared_ptr<Mesh> SpriteQuad(const Sprite& sprite)
{
    const Rect& r = sprite.rect();
    const float ppu = sprite.pixelsPerUnit();
    const Vector2 pivot = sprite.pivot();
    // The pivot is in pixels from the rectangle's lower left corner. A 64 by 32 sprite with pivot
    // (32, 0) at 100 pixels per unit spans x from -0.32 to 0.32 and y from 0 to 0.32.
    const float x0 = -pivot.x / ppu;
    const float y0 = -pivot.y / ppu;
    const float x1 = x0 + r.width / ppu;
    const float y1 = y0 + r.height / ppu;
    // At least 1, so a texture of zero size cannot cause a division by zero in the texture
    // coordinates.
    const float w = static_cast<float>(std::max(1, sprite.texture()->width()));
    const float h = static_cast<float>(std::max(1, sprite.texture()->height()));
    // Corners run lower left, upper left, upper right, lower right, and the texture coordinates
    // follow the same order. Changing one list means changing the others.
    auto mesh = std::make_shared<Mesh>(sprite.name());
    (void)mesh->SetVertices({{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}});
    (void)mesh->SetUV({{r.x / w, r.y / h}, {r.x / w, r.yMax() / h}, {r.xMax() / w, r.yMax() / h}, {r.xMax() / w, r.y / h}});
    (void)mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    (void)mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Whether a world box lies wholly outside one of the view's clip planes.
bool OutsideView(const Bounds& bounds, const Matrix4x4& viewProjection)
{
    // The test is conservative: true means surely invisible, while false may also be returned for
    // a box that lies past a corner of the view without being wholly behind any single plane. Such
    // a box is merely drawn for nothing.
    const Vector3 low = bounds.min();
    const Vector3 high = bounds.max();
    std::array<Vector4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick low or high on each axis, so i = 5 gives high x, low y,
        // high z.
        const Vector3 corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
        corners[static_cast<size_t>(i)] = viewProjection * Vector4(corner.x, corner.y, corner.z, 1.0f);
    }
    // A clip-space point is inside when each of x, y and z lies between -w and w. Comparing with w
    // instead of dividing by it keeps the test valid for corners behind the eye. With x = 5 and w
    // = 3 a corner is outside the right plane; one corner on the inner side is enough to clear
    // that plane.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            for (const Vector4& c : corners) {
                const float value = axis == 0 ? c.x : axis == 1 ? c.y : c.z;
                if (side * value <= c.w) {
                    allOutside = false;
                    break;
                }
            }
            if (allOutside)
                return true;
        }
    }
    return false;
}

// The world box around a box of an object's own space.
Bounds WorldBox(const Bounds& local, const Matrix4x4& model)
{
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    // Starts as an empty box at the first transformed corner, so the world origin is not drawn
    // into the result, and the loop adds the other seven. All eight are needed because a rotation
    // can make any of them the extreme one.
    Bounds box(model.MultiplyPoint3x4(low), Vector3::zero());
    for (int i = 1; i < 8; ++i)
        box.Encapsulate(model.MultiplyPoint3x4(
            Vector3((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z)));
    return box;
}

// Visits the active roots of the active scene, then those of the persistent scene. Without a
// current player it calls nothing, and the frame's lists stay empty.
void ForEachSceneRoot(auto&& call)
{
    Player* player = Player::TryCurrent();
    if (!player)
        return;
    for (Scene* scene : {&player->scenes().GetActiveScene(), &player->scenes().persistentScene()})
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->activeInHierarchy())
                call(*root);
}

} // namespace

struct GlRenderer::Frame {
    // The component lists are filled once by Draw and shared by all cameras. Enabled state is
    // checked there for lights and LOD groups, but visibility and layer are checked per camera,
    // since the culling mask differs.
    std::vector<MeshRenderer*> renderers;
    std::vector<SkinnedMeshRenderer*> skinned;
    std::vector<SpriteRenderer*> sprites;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystemRenderer*> particles;
    std::vector<TextMesh*> texts;
    // The renderers whose geometry was made this frame.
    std::unordered_set<int> made;
    // Only enabled groups get in, so the renderers of a disabled group are never hidden by level.
    std::vector<LODGroup*> lodGroups;
    // The renderers of the levels a camera does not show.
    std::unordered_set<const Renderer*> hidden;
    std::vector<Light*> lights;
    // Cleared and refilled by each camera; after BatchInstanced it holds the merged list.
    std::vector<DrawItem> items;
    // The model matrices of the renderers drawn as one instanced draw, one list per draw.
    std::vector<std::vector<Matrix4x4>> batches;
    int width = 0;
    int height = 0;
};

// Returns null when either program or the canvas drawer cannot be made; the half-built renderer is
// then destroyed on return, which frees its GL objects.
std::unique_ptr<GlRenderer> GlRenderer::Create()
{
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->m_lit = GlProgram::Create("lit", kLitVertex, kLitFragment);
    renderer->m_sky = GlProgram::Create("sky", kSkyVertex, kSkyFragment);
    renderer->m_canvas = CanvasDrawer::Create(renderer->m_resources);
    // Fallbacks for renderers that carry no material of their own. IsUnlit recognises all four of
    // these shader names, so they are meant to be drawn without scene lighting.
    renderer->m_spriteMaterial = std::make_shared<Material>(Shader::Find("Sprite"));
    renderer->m_lineMaterial = std::make_shared<Material>(Shader::Find("Line"));
    renderer->m_particleMaterial = std::make_shared<Material>(Shader::Find("Particle"));
    renderer->m_textMaterial = std::make_shared<Material>(Shader::Find("Unlit"));
    if (!renderer->m_lit || !renderer->m_sky || !renderer->m_canvas)
        return nullptr;
    return renderer;
}

GlRenderer::GlRenderer()
{
    glGenBuffers(1, &m_instanceBuffer);
    // A core profile refuses to draw with no vertex array bound. This one has no attributes,
    // because the sky triangle computes its corners from gl_VertexID.
    glGenVertexArrays(1, &m_emptyVertexArray);
}

GlRenderer::~GlRenderer()
{
    // The context that made these objects must still be current here.
    glDeleteBuffers(1, &m_instanceBuffer);
    glDeleteVertexArrays(1, &m_emptyVertexArray);
}

void GlRenderer::Draw(unsigned framebuffer, int width, int height)
{
    // Reset once per frame, so the counts add up over all cameras and the canvas.
    m_stats = RenderStats();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor test and the write masks, so all are reset first; state left over
    // from earlier drawing could otherwise keep part of the target from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // What no camera covers is black, as on a screen with nothing drawn.
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Frame frame;
    frame.width = width;
    frame.height = height;
    ForEachSceneRoot([&frame](GameObject& root) {
        for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>())
            frame.renderers.push_back(renderer);
        for (SkinnedMeshRenderer* renderer : root.GetComponentsInChildren<SkinnedMeshRenderer>())
            frame.skinned.push_back(renderer);
        for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>())
            frame.sprites.push_back(renderer);
        for (LineRenderer* renderer : root.GetComponentsInChildren<LineRenderer>())
            frame.lines.push_back(renderer);
        for (ParticleSystemRenderer* renderer : root.GetComponentsInChildren<ParticleSystemRenderer>())
            frame.particles.push_back(renderer);
        for (TextMesh* text : root.GetComponentsInChildren<TextMesh>())
            frame.texts.push_back(text);
        for (LODGroup* group : root.GetComponentsInChildren<LODGroup>())
            if (group->enabled())
                frame.lodGroups.push_back(group);
        for (Light* light : root.GetComponentsInChildren<Light>())
            if (light->isActiveAndEnabled())
                frame.lights.push_back(light);
    });
    // Cameras draw in list order, so where their rectangles overlap a later one lands on top of an
    // earlier one.
    for (Camera* camera : Camera::allCameras())
        DrawCamera(*camera, frame);

    // DrawCamera leaves the scissor and viewport at its own rectangle; without this reset the
    // canvas would be confined to the last camera's area.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    m_canvas->Draw(width, height, m_stats);
    glBindVertexArray(0);
    glUseProgram(0);
    // Drops the meshes of owners no camera built this frame, such as destroyed or hidden ones, so
    // the cache does not grow without end. The made set spans all cameras, so being seen by one is
    // enough to be kept.
    std::erase_if(m_madeMeshes, [&frame](const auto& entry) { return !frame.made.contains(entry.first); });
    m_resources.EndFrame();
}

// Relies on the sorted order, since only neighbours are joined: A A A B becomes one A with three
// instance matrices and B unchanged. An A that came after B would stay separate.
void GlRenderer::BatchInstanced(Frame& frame)
{
    // Consecutive opaque renderers of one mesh with one instancing material become one draw.
    const auto joins = [](const DrawItem& a, const DrawItem& b) {
        // An item that already has an instance list or a property block never joins, because a
        // merged draw carries only the first item's settings.
        return a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material && b.instances.empty() && !b.properties;
    };
    std::vector<DrawItem> merged;
    // Indices rather than pointers, because both vectors may reallocate while the runs are being
    // collected.
    std::vector<std::pair<size_t, size_t>> batched; // (merged index, batch index)
    frame.batches.clear();
    for (size_t i = 0; i < frame.items.size();) {
        const DrawItem& first = frame.items[i];
        size_t end = i + 1;
        // Transparent items are never merged. Each candidate is compared with the first item of
        // the run, and the loop stops at the first mismatch.
        if (first.queue <= kLastOpaqueQueue && first.instances.empty() && !first.properties && first.material->enableInstancing())
            while (end < frame.items.size() && joins(first, frame.items[end]))
                ++end;
        merged.push_back(first);
        // A run of one keeps its own model matrix and is drawn the plain way.
        if (end - i > 1) {
            std::vector<Matrix4x4> models;
            for (size_t k = i; k < end; ++k)
                models.push_back(frame.items[k].model);
            batched.emplace_back(merged.size() - 1, frame.batches.size());
            frame.batches.push_back(std::move(models));
        }
        // Jumps past the whole run; end is at least i + 1, so the loop always advances.
        i = end;
    }
    // The spans are set only now, when merged and frame.batches have stopped growing.
    for (const auto& [item, batch] : batched)
        merged[item].instances = frame.batches[batch];
    frame.items = std::move(merged);
}

void GlRenderer::DrawCamera(const Camera& camera, Frame& frame)
{
    const Rect pixels = camera.pixelRect();
    const int x = static_cast<int>(std::lround(pixels.x));
    const int y = static_cast<int>(std::lround(pixels.y));
    const int w = static_cast<int>(std::lround(pixels.width));
    const int h = static_cast<int>(std::lround(pixels.height));
    // Tested after rounding, so a camera 0.4 pixels wide is skipped before any GL state changes.
    if (w <= 0 || h <= 0)
        return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this is what confines a camera's
    // clear to its own rectangle.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    const auto skybox = RenderSettings::skybox();
    bool drawSky = false;
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
        // Without a skybox material this mode acts as a solid colour. With one, the background is
        // still cleared first and the sky pass comes later, after the opaque items.
        drawSky = skybox != nullptr;
        [[fallthrough]];
    case CameraClearFlags::SolidColor: {
        const Color background = camera.backgroundColor();
        glClearColor(background.r, background.g, background.b, 1.0f);
        // The depth mask must be on, or glClear would leave the old depth values in place.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Keeps the colours of earlier cameras but forgets their depth, so this view draws over them
    // whatever their distance.
    case CameraClearFlags::Depth:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    // What this camera sees.
    const Vector3 eye = camera.transform().position();
    const int mask = camera.cullingMask();
    frame.items.clear();
    // The item's material must already be set and not null, since its queue is read here. Callers
    // that need a higher queue change frame.items.back() right after the call.
    const auto add = [&](DrawItem item, const Bounds& bounds) {
        item.queue = item.material->renderQueue();
        item.distance = (bounds.center - eye).sqrMagnitude();
        frame.items.push_back(item);
    };
    // Each LOD group shows the level its height on this camera's screen selects.
    frame.hidden.clear();
    for (const LODGroup* group : frame.lodGroups) {
        const Transform& space = group->transform();
        const Vector3 scale = space.lossyScale();
        // The largest axis scale is used, so an unevenly scaled group is judged by its biggest
        // extent.
        const float size = group->size() * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        const float distance = (space.TransformPoint(group->localReferencePoint()) - eye).magnitude();
        // The height of the world visible at the group's distance. With a 60 degree field of view
        // at distance 10 it is 2 * 10 * tan(30) = 11.55, so a group of size 2 fills about 0.17 of
        // the screen. The lower bound on distance avoids dividing by zero when the eye sits on the
        // reference point; an orthographic view does not depend on distance.
        const float viewHeight = camera.orthographic()
            ? 2.0f * camera.orthographicSize()
            : 2.0f * std::max(distance, 1e-4f) * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // A forced level of 0 or more overrides the computed one. If the result matches no level,
        // all of the group's renderers are hidden.
        const int shown = group->forcedLOD() >= 0 ? group->forcedLOD() : group->SelectLOD(size / viewHeight);
        const auto& lods = group->GetLODs();
        for (size_t level = 0; level < lods.size(); ++level)
            if (static_cast<int>(level) != shown)
                for (const auto& renderer : lods[level].renderers)
                    if (renderer)
                        frame.hidden.insert(renderer.get());
    }
    const auto seen = [&](const Renderer& renderer) {
        // Layer n is bit n of the mask, so layer 5 is tested against 32.
        return renderer.isVisible() && (mask & (1 << renderer.gameObject().layer())) && !frame.hidden.contains(&renderer);
    };
    // Shared by plain and skinned meshes. The view test runs once on the renderer's bounds, and
    // all its sub-meshes stand or fall together.
    const auto addMesh = [&](const Renderer& renderer, const Mesh* mesh) {
        if (!mesh || mesh->IsDestroyRequested() || mesh->vertexCount() == 0)
            return;
        const Bounds bounds = renderer.bounds();
        if (OutsideView(bounds, viewProjection))
            return;
        const auto& materials = renderer.sharedMaterials();
        const Matrix4x4 model = renderer.transform().localToWorldMatrix();
        // Sub-meshes and materials are paired by index and the shorter list ends the loop: three
        // sub-meshes with two materials draw the first two. An empty slot skips just its own
        // sub-mesh.
        for (int s = 0; s < mesh->subMeshCount() && s < static_cast<int>(materials.size()); ++s) {
            if (!materials[static_cast<size_t>(s)])
                continue;
            DrawItem item;
            item.mesh = mesh;
            item.subMesh = s;
            item.material = materials[static_cast<size_t>(s)].get();
            item.model = model;
            add(item, bounds);
        }
    };
    for (MeshRenderer* renderer : frame.renderers) {
        if (!seen(*renderer))
            continue;
        const auto* filter = renderer->gameObject().GetComponent<MeshFilter>();
        // A renderer without a filter passes null, which addMesh ignores.
        addMesh(*renderer, filter ? filter->sharedMesh().get() : nullptr);
    }
    for (SkinnedMeshRenderer* renderer : frame.skinned)
        if (seen(*renderer))
            addMesh(*renderer, renderer->sharedMesh().get());
    for (SpriteRenderer* renderer : frame.sprites) {
        const auto& sprite = renderer->sprite();
        if (!renderer->isVisible() || !(mask & (1 << renderer->gameObject().layer())) || !sprite || !sprite->texture()
            || sprite->IsDestroyRequested())
            continue;
        const Bounds bounds = renderer->bounds();
        if (OutsideView(bounds, viewProjection))
            continue;
        // Built once per sprite id and shared by all renderers showing that sprite, so whatever
        // differs between them, such as flip and tint, goes into the item and not into the mesh.
        auto& quad = m_spriteQuads[sprite->GetInstanceID()];
        if (!quad)
            quad = SpriteQuad(*sprite);
        DrawItem item;
        item.mesh = quad.get();
        item.material = renderer->sharedMaterial() ? renderer->sharedMaterial().get() : m_spriteMaterial.get();
        // Flipping mirrors the quad about its pivot, which also reverses its winding; twoSided
        // turns culling off so a flipped sprite does not vanish.
        const Vector3 flip(renderer->flipX() ? -1.0f : 1.0f, renderer->flipY() ? -1.0f : 1.0f, 1.0f);
        item.model = renderer->transform().localToWorldMatrix() * Matrix4x4::Scale(flip);
        item.texture = sprite->texture().get();
        item.tint = renderer->color();
        item.twoSided = true;
        add(item, bounds);
        // Sprites blend like the transparent pass, whatever their material's queue.
        frame.items.back().queue = std::max(frame.items.back().queue, Shader::kTransparentQueue);
    }
    // Lines, particles and text: geometry made for this camera, blended, seen from both sides.
    const Transform& cameraTransform = camera.transform();
    const ViewBasis basis {eye, cameraTransform.right(), cameraTransform.up(), cameraTransform.forward()};
    // Marks the owner as alive this frame and returns its cached mesh to be refilled. The same
    // mesh is refilled for each camera, so a camera's items must be drawn before the next camera
    // builds its own.
    const auto madeMesh = [&](int owner) -> Mesh& {
        frame.made.insert(owner);
        auto& mesh = m_madeMeshes[owner];
        if (!mesh)
            mesh = std::make_shared<Mesh>("made");
        return *mesh;
    };
    // May add nothing, when the mesh is empty or out of view, so a caller cannot assume that the
    // last item is its own. The bounds must be in world space.
    const auto addMade = [&](const Mesh& mesh, const Material* material, const Matrix4x4& model, const Bounds& bounds) {
        if (mesh.vertexCount() == 0 || OutsideView(bounds, viewProjection))
            return;
        DrawItem item;
        item.mesh = &mesh;
        item.material = material;
        item.model = model;
        item.twoSided = true;
        add(item, bounds);
        frame.items.back().queue = std::max(frame.items.back().queue, Shader::kTransparentQueue);
    };
    const auto materialOr = [](const Renderer& renderer, const std::shared_ptr<Material>& fallback) {
        return renderer.sharedMaterial() ? renderer.sharedMaterial().get() : fallback.get();
    };
    for (LineRenderer* line : frame.lines) {
        if (!seen(*line))
            continue;
        Mesh& mesh = madeMesh(line->GetInstanceID());
        BuildLine(*line, basis, mesh);
        // The model is the identity because the vertices are already in world space, which is also
        // why the mesh's own bounds can serve for the view test.
        addMade(mesh, materialOr(*line, m_lineMaterial), Matrix4x4::identity(), mesh.bounds());
    }
    for (ParticleSystemRenderer* renderer : frame.particles) {
        const auto* system = renderer->gameObject().GetComponent<ParticleSystem>();
        if (!system || !seen(*renderer))
            continue;
        Mesh& mesh = madeMesh(renderer->GetInstanceID());
        BuildParticles(*system, *renderer, basis, mesh);
        addMade(mesh, materialOr(*renderer, m_particleMaterial), Matrix4x4::identity(), mesh.bounds());
    }
    for (TextMesh* text : frame.texts) {
        // A mesh renderer beside the text shows and hides it, and may give it a material.
        const auto* renderer = text->gameObject().GetComponent<MeshRenderer>();
        if (!text->gameObject().activeInHierarchy() || (renderer && !seen(*renderer)) || text->text().empty()
            || !(mask & (1 << text->gameObject().layer())))
            continue;
        Mesh& mesh = madeMesh(text->GetInstanceID());
        BuildTextMesh(*text, m_canvas->font(), mesh);
        // Unlike lines and particles, text is built in its object's own space without the camera's
        // axes, so it needs the model matrix, and its box is moved to world space for the view
        // test.
        const Matrix4x4 model = text->transform().localToWorldMatrix();
        addMade(mesh, renderer ? materialOr(*renderer, m_textMaterial) : m_textMaterial.get(), model, WorldBox(mesh.bounds(), model));
        // addMade may have dropped the text, and the last item would then belong to something
        // else; comparing the mesh keeps the font atlas off that item.
        if (!frame.items.empty() && frame.items.back().mesh == &mesh)
            frame.items.back().coverageTexture = m_canvas->font().texture();
    }
    // These draws skip the view test and are filtered only by layer and missing data.
    for (const InstancedDraw& draw : Graphics::instancedDraws()) {
        if (!(mask & (1 << draw.layer)) || !draw.mesh || !draw.material || draw.matrices.empty())
            continue;
        DrawItem item;
        item.mesh = draw.mesh.get();
        item.subMesh = draw.subMeshIndex;
        item.material = draw.material.get();
        item.properties = draw.properties ? &*draw.properties : nullptr;
        // Points into the draw's own matrices, so the list of instanced draws must not change
        // during this pass.
        item.instances = draw.matrices;
        // An empty box at the first instance's translation, giving the whole group that one
        // instance's sort distance.
        add(item, Bounds(Vector3(draw.matrices[0].m03, draw.matrices[0].m13, draw.matrices[0].m23), Vector3::zero()));
    }
    // Opaque items come first, then transparent ones by queue and, within a queue, farthest first:
    // squared distance 25 is drawn before 4, so nearer surfaces blend over farther ones. Material
    // and mesh are compared by address, which only groups equal ones. The stable sort keeps ties
    // in the order they were added.
    std::stable_sort(frame.items.begin(), frame.items.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool aOpaque = a.queue <= kLastOpaqueQueue;
        const bool bOpaque = b.queue <= kLastOpaqueQueue;
        if (a.queue != b.queue && (aOpaque != bOpaque || !aOpaque))
            return a.queue < b.queue;
        // Opaque items are grouped by material and mesh (fewer state changes, and the groups an
        // instancing material draws at once), then front to back.
        if (aOpaque && bOpaque) {
            if (a.queue != b.queue)
                return a.queue < b.queue;
            if (a.material != b.material)
                return a.material < b.material;
            if (a.mesh != b.mesh)
                return a.mesh < b.mesh;
            return a.distance < b.distance;
        }
        return a.distance > b.distance;
    });

    if (m_instancing)
        BatchInstanced(frame);

    // Lights and fog, the same for every item of the view.
    GlProgram& lit = *m_lit;
    // Uniforms are set on the program in use, so this must come before the Set calls.
    lit.Use();
    lit.Set("u_viewProjection", viewProjection);
    // Texture unit 0, the one glActiveTexture selects below.
    lit.Set("u_mainTex", 0);
    const Color ambient = RenderSettings::ambientLight();
    lit.Set("u_ambient", ambient.r, ambient.g, ambient.b);
    int directional = 0;
    int point = 0;
    // The first lights in the list win, with no regard to distance. Types other than directional
    // and point add nothing.
    for (const Light* light : frame.lights) {
        const Color color = light->color() * light->intensity();
        if (light->type() == LightType::Directional && directional < kMaxDirectionalLights) {
            const Vector3 forward = light->transform().forward();
            // The counter is read before it is incremented, so the first light gets "[0]" and the
            // counter ends as the number of lights for the shader's loop.
            const std::string index = "[" + std::to_string(directional++) + "]";
            lit.Set("u_directionalDirection" + index, forward.x, forward.y, forward.z);
            lit.Set("u_directionalColor" + index, color.r, color.g, color.b);
        } else if (light->type() == LightType::Point && point < kMaxPointLights) {
            const Vector3 position = light->transform().position();
            const std::string index = "[" + std::to_string(point++) + "]";
            // The range is kept above zero because the shader divides by it.
            lit.Set("u_pointPosition" + index, position.x, position.y, position.z, Mathf::Max(light->range(), 1e-3f));
            lit.Set("u_pointColor" + index, color.r, color.g, color.b);
        }
    }
    lit.Set("u_directionalCount", directional);
    lit.Set("u_pointCount", point);
    // Zero turns fog off; otherwise the enum's number goes straight to the shader, which takes 1
    // as linear, 2 as exponential and anything else as squared exponential. The enum and the
    // shader must agree.
    const int fogMode = RenderSettings::fog() ? static_cast<int>(RenderSettings::fogMode()) : 0;
    lit.Set("u_fogMode", fogMode);
    const Color fog = RenderSettings::fogColor();
    lit.Set("u_fogColor", fog.r, fog.g, fog.b);
    lit.Set("u_fogParameters", RenderSettings::fogDensity(), RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance());
    lit.Set("u_cameraPosition", eye.x, eye.y, eye.z);

    glEnable(GL_DEPTH_TEST);
    // The sky triangle lies at depth 1, equal to the cleared depth, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise as seen by the camera.
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);

    // The skybox material's tint (times its exposure) at the zenith, lighter at the horizon.
    const auto drawSkyPass = [&] {
        const Color tint = skybox->HasProperty("_Tint") ? skybox->GetColor("_Tint") : camera.backgroundColor();
        // An exposure never set reads 0; it means the neutral 1.
        const float exposure = skybox->GetFloat("_Exposure") > 0.0f ? skybox->GetFloat("_Exposure") : 1.0f;
        m_sky->Use();
        m_sky->Set("u_inverseViewProjection", viewProjection.inverse());
        m_sky->Set("u_tint", tint.r * exposure, tint.g * exposure, tint.b * exposure);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glBindVertexArray(m_emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++m_stats.drawCalls;
    };
    // Starts out true when no sky is wanted, so neither call to drawSkyPass below dereferences a
    // null skybox.
    bool skyDrawn = !drawSky;
    for (const DrawItem& item : frame.items) {
        const bool opaque = item.queue <= kLastOpaqueQueue;
        if (!opaque && !skyDrawn) {
            // The sky goes behind the opaque geometry and under the transparent one.
            skyDrawn = true;
            drawSkyPass();
            // The sky pass made its own program current, and the uniforms set below belong to the
            // lit one.
            lit.Use();
        }
        const GpuMesh* gpu = m_resources.MeshFor(*item.mesh);
        // Instanced draws bring their sub-mesh index unchecked, so the range is tested here before
        // it is used.
        if (!gpu || item.subMesh < 0 || item.subMesh >= static_cast<int>(gpu->subMeshes.size()))
            continue;
        const auto range = gpu->subMeshes[static_cast<size_t>(item.subMesh)];
        if (range.count == 0)
            continue;
        if (opaque) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage accumulates properly: a half-transparent
            // surface over an opaque pixel gives 0.5 + 1 * 0.5 = 1. With the colour factors it
            // would give 0.25 + 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent items are still tested against opaque depth but write none, so they do
            // not cut each other out.
            glDepthMask(GL_FALSE);
        }
        const Material& material = *item.material;
        const MaterialPropertyBlock* block = item.properties;
        // A colour in the property block replaces the material's colour, while a sprite's tint
        // multiplies whichever was chosen.
        const bool blockColor = block && block->HasProperty(Material::kColorProperty);
        Color color = blockColor ? block->GetColor(Material::kColorProperty) : material.color();
        if (item.tint)
            color = Color(color.r * item.tint->r, color.g * item.tint->g, color.b * item.tint->b, color.a * item.tint->a);
        // Held in a local so the texture stays alive until this item has been drawn.
        auto texture = block && block->HasProperty(Material::kMainTextureProperty) ? block->GetTexture(Material::kMainTextureProperty)
                                                                                  : material.mainTexture();
        const Texture* shown = item.texture ? item.texture : texture.get();
        // The font atlas comes first, then the sprite's texture, then that of the block or
        // material. Zero means none was found, and the white texture is bound instead.
        unsigned textureName = item.coverageTexture ? item.coverageTexture : shown ? m_resources.TextureFor(*shown) : 0;
        lit.Set("u_alphaTexture", item.coverageTexture ? 1 : 0);
        if (item.twoSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, textureName ? textureName : m_resources.whiteTexture());
        const Vector2 scale = material.mainTextureScale();
        const Vector2 offset = material.mainTextureOffset();
        lit.Set("u_textureST", scale.x, scale.y, offset.x, offset.y);
        lit.Set("u_color", color.r, color.g, color.b, color.a);
        lit.Set("u_lit", IsUnlit(material) ? 0 : 1);
        lit.Set("u_opaque", opaque ? 1 : 0);

        glBindVertexArray(gpu->vertexArray);
        // With an element buffer bound, GL takes a byte offset in place of a pointer: a range
        // starting at index 6 begins at byte 24.
        const auto* first = reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(std::uint32_t));
        const int triangles = range.count / 3;
        // With instancing off, an instance list is still drawn, one call per matrix.
        if (item.instances.empty() || !m_instancing) {
            const std::span<const Matrix4x4> models = item.instances.empty() ? std::span<const Matrix4x4>(&item.model, 1) : item.instances;
            for (GLuint c = 0; c < 4; ++c)
                glDisableVertexAttribArray(kModelAttribute + c);
            for (const Matrix4x4& model : models) {
                // With its array disabled, an attribute takes this constant value for all
                // vertices. model is indexed by row and then column, so each call passes one
                // column of the matrix.
                for (GLuint c = 0; c < 4; ++c)
                    glVertexAttrib4f(kModelAttribute + c, model(0, static_cast<int>(c)), model(1, static_cast<int>(c)),
                        model(2, static_cast<int>(c)), model(3, static_cast<int>(c)));
                glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, first);
                ++m_stats.drawCalls;
                m_stats.triangles += triangles;
            }
        } else {
            std::vector<float> columns(item.instances.size() * 16);
            for (size_t i = 0; i < item.instances.size(); ++i)
                ToColumnMajor(item.instances[i], &columns[i * 16]);
            // Must be bound before glVertexAttribPointer, which records the buffer bound at that
            // moment.
            glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(columns.size() * sizeof(float)), columns.data(), GL_STREAM_DRAW);
            for (GLuint c = 0; c < 4; ++c) {
                glEnableVertexAttribArray(kModelAttribute + c);
                // Each instance takes 64 bytes, and its four columns start at bytes 0, 16, 32 and
                // 48.
                glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                    reinterpret_cast<const void*>(c * 4 * sizeof(float)));
                // Advances once per instance instead of once per vertex.
                glVertexAttribDivisor(kModelAttribute + c, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, first, static_cast<GLsizei>(item.instances.size()));
            // The enabled arrays are stored in the mesh's vertex array, which plain draws of the
            // same mesh use too; left on, they would read the instance buffer instead of the
            // constant matrix.
            for (GLuint c = 0; c < 4; ++c)
                glDisableVertexAttribArray(kModelAttribute + c);
            ++m_stats.drawCalls;
            // One draw call, but all copies count: 12 triangles in 50 instances add 600.
            m_stats.triangles += triangles * static_cast<int>(item.instances.size());
        }
    }
    // Reached with the sky still pending when the view has no transparent items to trigger it in
    // the loop.
    if (!skyDrawn)
        drawSkyPass();
    // Puts back the state that the next camera and the canvas start from. The scissor test stays
    // on, and Draw turns it off after the last camera.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Returns tightly packed RGBA bytes with the bottom row first, as glReadPixels delivers them. The
// sizes must not be negative, and the framebuffer stays bound for reading afterwards.
RenderPixels ReadFramebuffer(unsigned framebuffer, int width, int height)
{
    RenderPixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Framebuffer 0 is the window. Its front buffer holds the image last presented, while the back
    // buffer's contents are undefined after a swap.
    if (framebuffer == 0)
        glReadBuffer(GL_FRONT);
    // No padding between rows, matching the width * height * 4 bytes reserved above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // Back to the usual read buffer of a double-buffered window, so later reads are not affected.
    if (framebuffer == 0)
        glReadBuffer(GL_BACK);
    return pixels;
}

} // namespace engine::gl
