#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;

namespace gl {

// A mesh on the GPU: one vertex array with positions, normals, uv and colours interleaved, and
// one index range per sub-mesh.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    struct Range {
        int first = 0;
        int count = 0;
    };
    std::vector<Range> subMeshes;
    bool hasColors = false;
};

// Meshes and textures uploaded once and again only when they changed (a mesh's version, a
// texture's Apply count), dropped when their asset has gone unused for a while. Needs the GL
// context current for every call, its destructor included.
class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    // Null for a mesh without vertices.
    const GpuMesh* MeshFor(const Mesh& mesh);
    // 0 for a texture with no pixels (the caller binds the white texture instead).
    unsigned TextureFor(const Texture& texture);
    // A 1 x 1 white texture, for materials without a main texture.
    unsigned whiteTexture() const { return m_white; }

    // Frees what was not used during the last frames; called once per frame.
    void EndFrame();

    int meshUploads() const { return m_meshUploads; }
    int textureUploads() const { return m_textureUploads; }

private:
    struct MeshEntry {
        GpuMesh gpu;
        unsigned version = 0;
        std::uint64_t lastUsed = 0;
    };
    struct TextureEntry {
        unsigned name = 0;
        int version = -1;
        std::uint64_t lastUsed = 0;
    };
    void Upload(const Mesh& mesh, MeshEntry& entry);
    static void Release(GpuMesh& mesh);

    std::unordered_map<int, MeshEntry> m_meshes;
    std::unordered_map<int, TextureEntry> m_textures;
    unsigned m_white = 0;
    std::uint64_t m_frame = 1;
    int m_meshUploads = 0;
    int m_textureUploads = 0;
};

} // namespace gl
} // namespace engine
