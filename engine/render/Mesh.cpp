/*
 * Stores indexed triangle geometry and refuses changes that would leave an index without its
 * vertex. SetVertices checks new vertices against the existing triangles and SetTriangles checks
 * new triangles against the existing vertices, so vertices go in first when a mesh grows and
 * triangles are reduced first when it shrinks. Normals, texture coordinates and colours are each
 * either empty or as long as the vertex list. Accepted changes to this data raise m_version. The
 * built-in shapes are generated by a builder that ends in the same checked setters.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// At this limit the highest index is 65534, so the value 65535 does not occur as an index.
constexpr size_t kMaxUInt16Vertices = 65535;

size_t VertexLimit(IndexFormat format)
{
    // Indices are stored as int, which bounds even the 32-bit format to the positive half.
    return format == IndexFormat::UInt16 ? kMaxUInt16Vertices : static_cast<size_t>(INT32_MAX);
}

void MeshError(const Mesh& mesh, const std::string& message)
{
    Debug::LogError("Mesh '" + mesh.name() + "': " + message);
}

// Collects the vertices of a primitive and orients each triangle so that its face agrees with the
// normals of its corners; the shapes need no hand-wound index lists.
class PrimitiveBuilder {
public:
    // Returns the index of the new vertex, for use in Triangle and Quad. The three lists grow
    // together, so one index serves them all.
    int Add(Vector3 position, Vector3 normal, Vector2 uv)
    {
        m_vertices.push_back(position);
        m_normals.push_back(normal);
        m_uv.push_back(uv);
        return static_cast<int>(m_vertices.size()) - 1;
    }

    // Corners may come in either winding. For a (0,0,0), b (1,0,0), c (0,0,1) with normals +y the
    // cross product is (0,-1,0), the dot product is -3, and b and c are swapped.
    void Triangle(int a, int b, int c)
    {
        const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        // The length is squared, so the cutoff is a cross product shorter than 1e-6. Such a
        // triangle has no usable facing.
        if (face.sqrMagnitude() < 1e-12f)
            return; // the collapsed triangles at a pole
        // Only the sign matters, so neither the face nor the summed normals need normalizing.
        if (Vector3::Dot(face, m_normals[a] + m_normals[b] + m_normals[c]) < 0.0f)
            std::swap(b, c);
        m_triangles.insert(m_triangles.end(), {a, b, c});
    }

    // The corners must follow the outline, in either direction; the quad is split along the
    // diagonal from a to c.
    void Quad(int a, int b, int c, int d)
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Rows of a surface of revolution around y: each row a ring of `slices` + 1 vertices (the
    // seam is doubled for the texture coordinates), joined to the next row by quads.
    struct Row {
        float polar; // angle from +y, radians
        float yOffset; // where the row's sphere centre sits
    };
    // Needs at least two rows, because the v coordinate divides by their number less one, and at
    // least one slice. Rows run from top to bottom, giving v from 1 down to 0.
    void Revolve(const std::vector<Row>& rows, float radius, int slices)
    {
        // Indices are offset by the vertices already present, so a builder can hold several
        // pieces.
        const int first = static_cast<int>(m_vertices.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            for (int k = 0; k <= slices; ++k) {
                const float azimuth = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(slices);
                // Polar 0 points to +y, half of pi to the side and pi to -y. The unit normal
                // scaled by the radius is also the position around the row's centre.
                const Vector3 normal {std::sin(rows[r].polar) * std::cos(azimuth), std::cos(rows[r].polar),
                    std::sin(rows[r].polar) * std::sin(azimuth)};
                const Vector2 uv {static_cast<float>(k) / static_cast<float>(slices),
                    1.0f - static_cast<float>(r) / static_cast<float>(rows.size() - 1)};
                Add(normal * radius + Vector3 {0.0f, rows[r].yOffset, 0.0f}, normal, uv);
            }
        }
        // With 24 slices a row takes 25 vertices, so the first quad joins 0, 1, 26 and 25.
        const int stride = slices + 1;
        for (int r = 0; r + 1 < static_cast<int>(rows.size()); ++r) {
            for (int k = 0; k < slices; ++k) {
                const int top = first + r * stride + k;
                Quad(top, top + 1, top + stride + 1, top + stride);
            }
        }
    }

    // A flat disc facing `up` (+y or -y) at height y.
    void Cap(float y, float radius, int slices, float up)
    {
        // The cap has its own rim vertices, because their normals point along y and not outwards
        // as on a side wall.
        const Vector3 normal {0.0f, up, 0.0f};
        const int centre = Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
        for (int k = 0; k <= slices; ++k) {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(slices);
            const float x = std::cos(azimuth);
            const float z = std::sin(azimuth);
            // Maps the disc to the circle of radius 0.5 around the middle of the texture: x = -1
            // gives u = 0 and x = 1 gives u = 1.
            Add({x * radius, y, z * radius}, normal, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
        }
        // The rim starts at centre + 1 and has slices + 1 vertices, so the last triangle ends on
        // the doubled seam vertex without wrapping round.
        for (int k = 0; k < slices; ++k)
            Triangle(centre, centre + 1 + k, centre + 2 + k);
    }

    // A rectangle with corners centre +- u +- v.
    void Face(Vector3 centre, Vector3 u, Vector3 v, Vector3 normal)
    {
        const int a = Add(centre - u - v, normal, {0.0f, 0.0f});
        const int b = Add(centre + u - v, normal, {1.0f, 0.0f});
        const int c = Add(centre + u + v, normal, {1.0f, 1.0f});
        const int d = Add(centre - u + v, normal, {0.0f, 1.0f});
        Quad(a, b, c, d);
    }

    // Vertices must be set first: the mesh compares the other lists' lengths and the indices with
    // them. The lists are moved out, so a builder makes one mesh.
    std::shared_ptr<Mesh> Build(std::string name)
    {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(m_vertices));
        mesh->SetNormals(std::move(m_normals));
        mesh->SetUV(std::move(m_uv));
        mesh->SetTriangles(std::move(m_triangles));
        return mesh;
    }

private:
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<int> m_triangles;
};

// Each slice spans 15 degrees and each stack 11.25 degrees.
constexpr int kSlices = 24;
constexpr int kHemisphereStacks = 8;

// Equal offsets give 9 + 8 = 17 rows for a sphere. Different offsets give 18: the equator appears
// twice at different heights, and the quads between those two rows form the straight wall of a
// capsule. Offsets of 0.5 and -0.5 with radius 0.5 reach from y = 1 to y = -1.
std::vector<PrimitiveBuilder::Row> SphereRows(float topOffset, float bottomOffset)
{
    std::vector<PrimitiveBuilder::Row> rows;
    for (int s = 0; s <= kHemisphereStacks; ++s)
        rows.push_back({0.5f * Mathf::PI * static_cast<float>(s) / kHemisphereStacks, topOffset});
    for (int s = 0; s <= kHemisphereStacks; ++s) {
        if (s == 0 && topOffset == bottomOffset)
            continue; // a sphere shares its equator row
        rows.push_back({0.5f * Mathf::PI * (1.0f + static_cast<float>(s) / kHemisphereStacks), bottomOffset});
    }
    return rows;
}

// Each face gets four vertices of its own, 24 in all, so that normals stay flat and edges look
// sharp.
std::shared_ptr<Mesh> BuildCube()
{
    PrimitiveBuilder builder;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes follow in cyclic order: for up they are forward and right. Halved,
        // they reach from the face's centre to its edges.
        const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
        const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
        for (float sign : {1.0f, -1.0f})
            builder.Face(axes[axis] * (0.5f * sign), u, v, axes[axis] * sign);
    }
    return builder.Build("Cube");
}

// A grid of 11 by 11 vertices makes 200 triangles and spans -5 to 5 in x and z.
std::shared_ptr<Mesh> BuildPlane()
{
    PrimitiveBuilder builder;
    constexpr int cells = 10;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            builder.Add({static_cast<float>(i) - 5.0f, 0.0f, static_cast<float>(j) - 5.0f}, Vector3::up(),
                {static_cast<float>(i) / cells, static_cast<float>(j) / cells});
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // A row holds cells + 1 vertices. For j = 1 and i = 2 the corner is 13 and the quad
            // takes 13, 24, 25 and 14.
            const int corner = j * (cells + 1) + i;
            builder.Quad(corner, corner + cells + 1, corner + cells + 2, corner + 1);
        }
    }
    return builder.Build("Plane");
}

std::shared_ptr<Mesh> BuildCylinder()
{
    PrimitiveBuilder builder;
    // The top ring gets vertices 0 to 24 and the bottom ring 25 to 49; the quads below rely on
    // that order.
    for (float y : {1.0f, -1.0f}) {
        for (int k = 0; k <= kSlices; ++k) {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(k) / kSlices;
            const Vector3 normal {std::cos(azimuth), 0.0f, std::sin(azimuth)};
            builder.Add(normal * 0.5f + Vector3 {0.0f, y, 0.0f}, normal,
                {static_cast<float>(k) / kSlices, y > 0.0f ? 1.0f : 0.0f});
        }
    }
    // For k = 0 this joins 0 and 1 of the top ring to 26 and 25 of the bottom ring.
    for (int k = 0; k < kSlices; ++k)
        builder.Quad(k, k + 1, kSlices + 2 + k, kSlices + 1 + k);
    builder.Cap(1.0f, 0.5f, kSlices, 1.0f);
    builder.Cap(-1.0f, 0.5f, kSlices, -1.0f);
    return builder.Build("Cylinder");
}

} // namespace

Mesh::Mesh() = default;

Mesh::Mesh(std::string name)
    : Object(std::move(name))
{
}

Mesh::Mesh(const Mesh& source) = default;

Mesh::~Mesh() = default;

// Each call builds a new mesh, so changing the result leaves other primitives alone. A value
// outside the enum gives null.
std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Cube:
        return BuildCube();
    case PrimitiveType::Sphere: {
        PrimitiveBuilder builder;
        builder.Revolve(SphereRows(0.0f, 0.0f), 0.5f, kSlices);
        return builder.Build("Sphere");
    }
    case PrimitiveType::Capsule: {
        PrimitiveBuilder builder;
        builder.Revolve(SphereRows(0.5f, -0.5f), 0.5f, kSlices);
        return builder.Build("Capsule");
    }
    case PrimitiveType::Cylinder:
        return BuildCylinder();
    case PrimitiveType::Plane:
        return BuildPlane();
    case PrimitiveType::Quad: {
        PrimitiveBuilder builder;
        builder.Face(Vector3::zero(), Vector3 {0.5f, 0.0f, 0.0f}, Vector3 {0.0f, 0.5f, 0.0f}, Vector3::back());
        return builder.Build("Quad");
    }
    }
    return nullptr;
}

// Returns the number of vertices the triangles need, one more than the highest index: a triangle
// 0, 1, 5 gives 6, and no triangles give 0.
size_t Mesh::HighestIndexUsed() const
{
    size_t needed = 0;
    for (const auto& subMesh : m_subMeshes) {
        for (int index : subMesh)
            needed = std::max(needed, static_cast<size_t>(index) + 1);
    }
    return needed;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices)
{
    if (vertices.size() > VertexLimit(m_indexFormat)) {
        MeshError(*this, std::to_string(vertices.size()) + " vertices do not fit 16-bit indices");
        return false;
    }
    // Checked before anything is stored, so a refusal leaves the mesh as it was.
    if (vertices.size() < HighestIndexUsed()) {
        MeshError(*this, "the triangles use more vertices than the " + std::to_string(vertices.size()) + " given");
        return false;
    }
    m_vertices = std::move(vertices);
    ++m_version;
    // Lists of the old length no longer match the vertices and are dropped. With an unchanged
    // count they stay, so moved vertices keep their former normals until these are set or
    // recalculated.
    if (m_normals.size() != m_vertices.size())
        m_normals.clear();
    if (m_uv.size() != m_vertices.size())
        m_uv.clear();
    if (m_colors.size() != m_vertices.size())
        m_colors.clear();
    RecalculateBounds();
    return true;
}

template<typename T>
bool Mesh::SetAttribute(std::vector<T>& target, std::vector<T> values, const char* what)
{
    // An empty list is accepted at any vertex count and removes the attribute.
    if (!values.empty() && values.size() != m_vertices.size()) {
        MeshError(*this, std::to_string(values.size()) + " " + what + " for " + std::to_string(m_vertices.size()) + " vertices");
        return false;
    }
    target = std::move(values);
    ++m_version;
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) { return SetAttribute(m_normals, std::move(normals), "normals"); }

bool Mesh::SetUV(std::vector<Vector2> uv) { return SetAttribute(m_uv, std::move(uv), "texture coordinates"); }

bool Mesh::SetColors(std::vector<Color> colors) { return SetAttribute(m_colors, std::move(colors), "colours"); }

bool Mesh::SetIndexFormat(IndexFormat format)
{
    if (m_vertices.size() > VertexLimit(format)) {
        MeshError(*this, std::to_string(m_vertices.size()) + " vertices do not fit 16-bit indices");
        return false;
    }
    m_indexFormat = format;
    ++m_version;
    return true;
}

void Mesh::SetSubMeshCount(int count)
{
    if (count < 0) {
        MeshError(*this, "sub-mesh count " + std::to_string(count) + " is negative");
        return;
    }
    // Added sub-meshes start empty, and those cut off lose their triangles. Vertices and bounds
    // stay.
    m_subMeshes.resize(static_cast<size_t>(count));
    ++m_version;
}

// Joins the sub-meshes in order into a new list. The indices need no shifting, since all
// sub-meshes share one vertex list.
std::vector<int> Mesh::triangles() const
{
    std::vector<int> all;
    for (const auto& subMesh : m_subMeshes)
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

bool Mesh::ValidTriangles(const std::vector<int>& triangles, size_t vertexCount) const
{
    if (triangles.size() % 3 != 0) {
        MeshError(*this, std::to_string(triangles.size()) + " indices are not whole triangles");
        return false;
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
            MeshError(*this, "index " + std::to_string(index) + " is outside the " + std::to_string(vertexCount) + " vertices");
            return false;
        }
    }
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles)
{
    if (!ValidTriangles(triangles, m_vertices.size()))
        return false;
    // Replaces all sub-meshes with a single one, unlike the overload that takes a sub-mesh index.
    m_subMeshes.assign(1, std::move(triangles));
    ++m_version;
    RecalculateBounds();
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds)
{
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        MeshError(*this, "sub-mesh " + std::to_string(subMesh) + " does not exist (" + std::to_string(subMeshCount()) + ")");
        return false;
    }
    if (!ValidTriangles(triangles, m_vertices.size()))
        return false;
    m_subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    ++m_version;
    // The box depends on the vertices alone, so passing false simply keeps the present one.
    if (calculateBounds)
        RecalculateBounds();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    // Static, so that the reference returned for a bad index outlives the call. A reference to a
    // real sub-mesh lasts only until the sub-mesh list is resized or replaced.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        MeshError(*this, "sub-mesh " + std::to_string(subMesh) + " does not exist (" + std::to_string(subMeshCount()) + ")");
        return none;
    }
    return m_subMeshes[static_cast<size_t>(subMesh)];
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Vector3 low = m_vertices.front();
    Vector3 high = low;
    for (const Vector3& vertex : m_vertices) {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    m_bounds.SetMinMax(low, high);
}

// Averages the faces around each vertex, over all sub-meshes, and replaces the present normals.
// Vertices doubled at a seam or hard edge are summed separately, so the edge stays visible.
void Mesh::RecalculateNormals()
{
    std::vector<Vector3> sums(m_vertices.size());
    for (const auto& subMesh : m_subMeshes) {
        for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const int a = subMesh[i];
            const int b = subMesh[i + 1];
            const int c = subMesh[i + 2];
            // The cross product's length is twice the area: the weighting comes for free.
            const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            // Indices are used unchecked here, because the setters keep them inside the vertex
            // list.
            for (int corner : {a, b, c})
                sums[static_cast<size_t>(corner)] += face;
        }
    }
    for (Vector3& normal : sums)
        normal = normal.normalized();
    m_normals = std::move(sums);
    ++m_version;
}

void Mesh::Clear()
{
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    // One empty sub-mesh remains, so sub-mesh 0 can be filled straight away. The index format is
    // kept.
    m_subMeshes.assign(1, {});
    m_bounds = Bounds();
    ++m_version;
}

void Mesh::DestroyNow()
{
    // Other owners may still hold the pointer; they find an empty mesh with a raised version.
    Clear();
    MarkDead();
}

} // namespace engine
