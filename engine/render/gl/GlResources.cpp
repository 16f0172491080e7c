/*
 * Keeps a GPU copy of meshes and textures, keyed by the asset's instance ID, and refills it when
 * the version or apply count stored with it differs from the asset's. A lookup stamps its entry
 * with the frame counter; EndFrame frees the entries whose stamp has grown too old, then advances
 * the counter. Lookups that upload also change GL's current bindings, so a caller binds what it
 * needs afterwards.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/content/Texture2D.h"
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine::gl {
namespace {

// Frames an asset may go unused before its GPU copy is freed.
constexpr std::uint64_t kUnusedFrames = 120;

// The interleaved vertex: position, normal, uv, colour.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// MirrorOnce is treated as Mirror and so goes on repeating, as OpenGL 3.3 core has no wrap mode
// that mirrors once.
GLint WrapOf(TextureWrapMode mode)
{
    switch (mode) {
    case TextureWrapMode::Clamp:
        return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror:
    case TextureWrapMode::MirrorOnce:
        return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat:
        break;
    }
    return GL_REPEAT;
}

} // namespace

GlResources::GlResources()
{
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources()
{
    for (auto& [id, entry] : m_meshes)
        Release(entry.gpu);
    for (auto& [id, entry] : m_textures)
        glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &m_white);
}

void GlResources::Release(GpuMesh& mesh)
{
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    glDeleteVertexArrays(1, &mesh.vertexArray);
    mesh = GpuMesh();
}

// The pointer aims into the map's entry: unordered_map keeps its elements in place as others are
// added, so it holds until EndFrame drops the entry.
const GpuMesh* GlResources::MeshFor(const Mesh& mesh)
{
    // Returns before the lookup, so an empty mesh gets no entry, and one that was emptied later is
    // no longer stamped and ages out.
    if (mesh.vertexCount() == 0)
        return nullptr;
    MeshEntry& entry = m_meshes[mesh.GetInstanceID()];
    entry.lastUsed = m_frame;
    // A new entry has version 0, which a mesh may have too, so the missing vertex array is what
    // marks it as never uploaded.
    if (entry.gpu.vertexArray == 0 || entry.version != mesh.version())
        Upload(mesh, entry);
    return &entry.gpu;
}

void GlResources::Upload(const Mesh& mesh, MeshEntry& entry)
{
    ++m_meshUploads;
    entry.version = mesh.version();
    GpuMesh& gpu = entry.gpu;
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vertex& v = vertices[i];
        // Streams the mesh lacks keep these values: normal up, uv at the origin, white. A stream
        // that is not empty is read at each position's index, so it must be as long as the
        // positions.
        v = {{positions[i].x, positions[i].y, positions[i].z}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        if (!normals.empty())
            v.normal[0] = normals[i].x, v.normal[1] = normals[i].y, v.normal[2] = normals[i].z;
        if (!uv.empty())
            v.uv[0] = uv[i].x, v.uv[1] = uv[i].y;
        if (!colors.empty())
            v.color[0] = colors[i].r, v.color[1] = colors[i].g, v.color[2] = colors[i].b, v.color[3] = colors[i].a;
    }
    std::vector<std::uint32_t> indices;
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        // Ranges count indices, not bytes: sub-meshes of 6 and 3 indices become {0, 6} and {6, 3}
        // in the one index buffer.
        gpu.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    gpu.hasColors = !colors.empty();

    // The vertex array records the index buffer binding and the attribute pointers set while it is
    // bound, so it comes first; the pointers also take whichever vertex buffer is bound at that
    // moment.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

unsigned GlResources::TextureFor(const Texture& texture)
{
    const auto* texture2D = dynamic_cast<const Texture2D*>(&texture);
    if (!texture2D || texture2D->width() == 0 || texture2D->height() == 0)
        return 0;
    TextureEntry& entry = m_textures[texture.GetInstanceID()];
    entry.lastUsed = m_frame;
    // A texture nobody applied yet is drawn as it stands; after that only an Apply re-uploads.
    const int version = texture2D->applyCount();
    if (entry.name != 0 && entry.version == version)
        return entry.name;
    ++m_textureUploads;
    if (entry.name == 0)
        glGenTextures(1, &entry.name);
    entry.version = version;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // Alignment is context state, and the rows here are packed: at an alignment of 8, a row of 3
    // pixels (12 bytes) would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture2D->width(), texture2D->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
        texture2D->GetRawTextureData().data());
    const bool point = texture.filterMode() == FilterMode::Point;
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.wrapMode()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.wrapMode()));
    return entry.name;
}

void GlResources::EndFrame()
{
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        // A stamp is at most m_frame, so the unsigned difference cannot wrap. An asset last used
        // in frame 5 survives the call in frame 125 and goes in frame 126, where the difference is
        // 121.
        if (m_frame - it->second.lastUsed > kUnusedFrames) {
            Release(it->second.gpu);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(m_textures, [this](auto& item) {
        if (m_frame - item.second.lastUsed <= kUnusedFrames)
            return false;
        glDeleteTextures(1, &item.second.name);
        return true;
    });
    ++m_frame;
}

} // namespace engine::gl
