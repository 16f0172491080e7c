/*
 * Checks that a mesh keeps its vertices, triangles and attributes consistent with each other, and
 * that the built-in primitives are well formed. Setters validate against what the mesh already
 * holds, so the order of calls matters: vertices come before the triangles that index them. A
 * refused call returns false, logs an error and leaves the mesh unchanged. The last test moves
 * from bare meshes to whole objects with filter, renderer and collider.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveFactory.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Bounds;
using engine::LogCapture;
using engine::LogType;
using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

// Two triangles over the unit square in x-y, seen from -z.
std::shared_ptr<Mesh> MakeQuad()
{
    auto mesh = std::make_shared<Mesh>("quad");
    // Vertices are set first because the triangle indices are checked against them.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// The accepted flag decides three expectations: the return value, which triangles the mesh ends up
// with, and whether an error is logged.
struct TriangleCase {
    const char* why;
    std::vector<int> triangles;
    bool accepted;
};

TEST(Mesh, TrianglesAreCheckedAgainstTheVertices)
{
    const std::vector<TriangleCase> cases = {
        {"the last vertex is a valid index", {0, 1, 3}, true},
        {"an empty list clears the sub-mesh", {}, true},
        {"index 4 is one past the last vertex", {0, 1, 4}, false},
        {"a negative index names no vertex", {0, -1, 2}, false},
        {"four indices are not whole triangles", {0, 1, 2, 3}, false},
    };
    for (const TriangleCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Starting from a fresh quad means a refused list must leave exactly the quad's own six
        // indices behind.
        auto mesh = MakeQuad();
        LogCapture log;
        EXPECT_EQ(mesh->SetTriangles(c.triangles), c.accepted);
        EXPECT_EQ(mesh->triangles(), c.accepted ? c.triangles : std::vector<int>({0, 1, 2, 0, 2, 3}));
        EXPECT_EQ(log.Count(LogType::Error), c.accepted ? 0u : 1u);
    }
}

TEST(Mesh, VerticesAndAttributesMustFitTheTriangles)
{
    auto mesh = MakeQuad();
    LogCapture log;
    EXPECT_FALSE(mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})) << "index 3 would dangle";
    EXPECT_EQ(mesh->vertexCount(), 4);
    // One normal cannot serve four vertices, so the call is refused.
    EXPECT_FALSE(mesh->SetNormals({Vector3::back()}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 2}, 1)) << "there is one sub-mesh";

    // Sub-mesh 1 was refused just above and is valid only after the count is raised.
    mesh->SetSubMeshCount(2);
    EXPECT_TRUE(mesh->SetTriangles({2, 3, 0}, 1));
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int> {2, 3, 0}));
    // The full list joins both sub-meshes: six indices from the first and three from the second.
    EXPECT_EQ(mesh->triangles().size(), 9u);
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

TEST(Mesh, SixteenBitIndicesHoldAtMost65535Vertices)
{
    Mesh mesh("big");
    LogCapture log;
    EXPECT_TRUE(mesh.SetVertices(std::vector<Vector3>(65535)));
    EXPECT_FALSE(mesh.SetVertices(std::vector<Vector3>(65536)));
    // The wider format has to be set before the larger vertex list. Going back to 16 bits is then
    // refused, as the mesh holds 65536 vertices.
    EXPECT_TRUE(mesh.SetIndexFormat(engine::IndexFormat::UInt32));
    EXPECT_TRUE(mesh.SetVertices(std::vector<Vector3>(65536)));
    EXPECT_FALSE(mesh.SetIndexFormat(engine::IndexFormat::UInt16));
}

TEST(Mesh, BoundsAndNormalsFollowTheVertices)
{
    auto mesh = MakeQuad();
    EXPECT_EQ(mesh->bounds(), Bounds({0.5f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f}));
    mesh->RecalculateNormals();
    for (const Vector3& normal : mesh->normals())
        EXPECT_EQ(normal, Vector3::back()) << "clockwise seen from -z faces -z";

    // Five vertices still cover the highest index, 3, so the existing triangles stay valid and the
    // call is accepted.
    mesh->SetVertices({{-2, 0, 0}, {0, 3, 0}, {0, 0, 5}, {1, 1, 1}, {0, 0, 0}});
    // Each axis is taken on its own, so a corner need not be a vertex: the maximum (1, 3, 5) draws
    // on three different vertices.
    EXPECT_EQ(mesh->bounds().min(), Vector3(-2, 0, 0));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 3, 5));
    EXPECT_TRUE(mesh->normals().empty()) << "normals of the old vertices do not carry over";
}

TEST(Mesh, PrimitivesFaceOutwardWithTheirDocumentedSize)
{
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},
        {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},
        {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        auto mesh = Mesh::CreatePrimitive(c.type);
        SCOPED_TRACE(mesh->name());
        // The length of the difference checks all three axes at once.
        EXPECT_NEAR((mesh->bounds().size() - c.size).magnitude(), 0.0f, 1e-4f);
        EXPECT_EQ(mesh->bounds().center, Vector3::zero());
        // Normals are looked up by vertex index below, so there must be one for each vertex.
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        const auto triangles = mesh->triangles();
        ASSERT_FALSE(triangles.empty());
        int inward = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vector3 a = mesh->vertices()[triangles[i]];
            // The cross product of two edges points to the side the winding faces. For the first
            // triangle of MakeQuad, (0, 1, 0) x (1, 1, 0) = (0, 0, -1), which agrees with its
            // normal. A result of zero or less counts as inward, and that includes triangles with
            // no area.
            const Vector3 face = Vector3::Cross(mesh->vertices()[triangles[i + 1]] - a, mesh->vertices()[triangles[i + 2]] - a);
            if (Vector3::Dot(face, mesh->normals()[triangles[i]]) <= 0.0f)
                ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(Mesh, PrimitiveObjectsCarryMeshRendererAndCollider)
{
    engine::Player player;
    auto& cube = engine::PrimitiveFactory::CreatePrimitive(PrimitiveType::Cube);
    auto& cylinder = engine::PrimitiveFactory::CreatePrimitive(PrimitiveType::Cylinder);

    ASSERT_NE(cube.GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(cube.GetComponent<engine::MeshFilter>()->sharedMesh()->name(), "Cube");
    ASSERT_NE(cube.GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(cube.GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
    EXPECT_NE(cube.GetComponent<engine::BoxCollider>(), nullptr);
    // A cylinder is given a capsule collider, not one of its own shape.
    EXPECT_NE(cylinder.GetComponent<engine::CapsuleCollider>(), nullptr);
    EXPECT_EQ(cylinder.name(), "Cylinder");
}

} // namespace
