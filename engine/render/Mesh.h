#pragma once

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The built-in shapes, all centred on the origin: a cube of side 1, a sphere of diameter 1, a
// capsule and a cylinder 2 high and 1 wide along y, a 10 x 10 plane in x-z facing up and a 1 x 1
// quad in x-y facing -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// 16-bit indices limit a mesh to 65535 vertices.
enum class IndexFormat { UInt16, UInt32 };

// Geometry for a renderer: vertex positions with optional per-vertex normals, texture coordinates
// and colours, and one index list of triangles per sub-mesh. Front faces wind clockwise seen from
// the front. Every setter checks its input: a bad array is refused with a logged error and the
// mesh keeps what it had. Meshes are assets shared through std::shared_ptr.
class Mesh : public Object {
public:
    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh& source);
    ~Mesh() override;

    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    // Refused when the triangles use a vertex past the new count, or when the count does not fit
    // the index format. Normals, uv and colours of another count are dropped; bounds are
    // recalculated.
    bool SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return m_normals; }
    // Each attribute is empty or holds one value per vertex.
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return m_uv; }
    bool SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return m_colors; }
    bool SetColors(std::vector<Color> colors);

    IndexFormat indexFormat() const { return m_indexFormat; }
    // Refused when the vertices do not fit the format.
    bool SetIndexFormat(IndexFormat format);

    int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    // Adds empty sub-meshes or drops the last ones; negative counts are refused.
    void SetSubMeshCount(int count);
    // Every sub-mesh's triangles, in sub-mesh order.
    std::vector<int> triangles() const;
    // Replaces the whole index data with one sub-mesh.
    bool SetTriangles(std::vector<int> triangles);
    // Refused unless the count is a multiple of 3, every index names a vertex and the sub-mesh
    // exists.
    bool SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);
    // Empty, with a logged error, for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;

    const Bounds& bounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    // The smallest box around every vertex (zero at the origin without vertices).
    void RecalculateBounds();
    // Each vertex gets the normalised sum of the normals of the triangles that use it, weighted
    // by their area.
    void RecalculateNormals();
    // Drops every vertex, attribute and triangle; the name stays.
    void Clear();

    // Changes whenever the vertices, an attribute or the triangles change, so that a renderer
    // uploads a mesh again only after an edit.
    unsigned version() const { return m_version; }

protected:
    void DestroyNow() override;

private:
    template<typename T>
    bool SetAttribute(std::vector<T>& target, std::vector<T> values, const char* what);
    bool ValidTriangles(const std::vector<int>& triangles, size_t vertexCount) const;
    size_t HighestIndexUsed() const;

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<std::vector<int>> m_subMeshes {1};
    IndexFormat m_indexFormat = IndexFormat::UInt16;
    Bounds m_bounds;
    unsigned m_version = 1;
};

} // namespace engine
