/*
 * Checks the layout of Matrix4x4, its building and splitting of transforms, its inverses and its
 * projections. The transform tests share one table of position, Euler angles and scale, and
 * compare the matrix with the same steps done through Quaternion and Vector3. Vectors are columns,
 * so the right factor of a product acts first and the translation sits in column 3. Projection
 * tests push known corners of the view volume through MultiplyPoint, which divides by w, and
 * expect the corners of a cube from -1 to 1.
 */
#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

::testing::AssertionResult NearMatrix(
    const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f)
{
    // Stops at the first element out of tolerance, row by row, so the message names one element
    // and not two whole matrices.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (Mathf::Abs(actual(row, column) - expected(row, column)) > tolerance)
                return ::testing::AssertionFailure()
                    << "element (" << row << ", " << column << ") is " << actual(row, column) << ", expected "
                    << expected(row, column);
        }
    }
    return ::testing::AssertionSuccess();
}

// Input for Matrix4x4::TRS; euler is in degrees and goes through Quaternion::Euler first.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The rows go from the identity to a plain yaw, a mixed turn with uneven scale, a far position
// with a tiny scale, and a mirror whose determinant is -1.
const std::vector<TrsCase> kTrsCases = {
    { { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f } },
    { { 1.0f, 2.0f, 3.0f }, { 0.0f, 90.0f, 0.0f }, { 1.0f, 1.0f, 1.0f } },
    { { -5.0f, 0.5f, 10.0f }, { 30.0f, -45.0f, 170.0f }, { 2.0f, 0.5f, 3.0f } },
    { { 100.0f, -200.0f, 50.0f }, { 89.0f, 10.0f, -20.0f }, { 0.1f, 0.1f, 0.1f } },
    { { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 0.0f }, { -1.0f, 1.0f, 1.0f } }, // a mirror
};

// The fields lie in memory column after column, as a GPU upload expects.
static_assert(offsetof(Matrix4x4, m10) == 1 * sizeof(float));
// Column 3 starts after three columns of four floats, at index 12.
static_assert(offsetof(Matrix4x4, m03) == 12 * sizeof(float));
// No padding or hidden member may appear, or the matrix could no longer be read as 16 consecutive
// floats.
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));

TEST(Matrix4x4, StorageIsColumnMajorWithRowColumnNames)
{
    const Matrix4x4 m = Matrix4x4::Translate(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(m.m03, 1.0f);
    EXPECT_EQ(m.m13, 2.0f);
    EXPECT_EQ(m.m23, 3.0f);
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m[12], 1.0f); // index = row + 4 * column
    EXPECT_EQ(m[13], 2.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(m.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    // Transposing turns column 3 into row 3, which tells a real transpose from a mere change of
    // names.
    EXPECT_EQ(m.transpose().GetRow(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));

    Matrix4x4 edited = Matrix4x4::identity();
    edited.SetColumn(1, Vector4(5.0f, 6.0f, 7.0f, 8.0f));
    // The order of the two setters matters, as row 2 and column 1 cross at m21. m31 lies outside
    // the row and keeps its 8.
    edited.SetRow(2, Vector4(-1.0f, -2.0f, -3.0f, -4.0f));
    EXPECT_EQ(edited.m01, 5.0f);
    EXPECT_EQ(edited.m31, 8.0f);
    EXPECT_EQ(edited.m21, -2.0f); // the row overwrote the column's third entry
    EXPECT_EQ(edited(2, 3), -4.0f);
}

TEST(Matrix4x4, TrsTimesItsInverseIsIdentity)
{
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // The translation column sums terms as large as position / scale, so float rounding
        // there reaches about 1e-4 for the far, small case.
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-3f));
        // The inverse has to cancel from both sides, so both orders are checked.
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-3f));
        // Rotation has determinant 1 and translation adds nothing, so the scale factors remain: 2
        // * 0.5 * 3 = 3 in the third row.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves)
{
    const std::vector<Vector3> points
        = { Vector3::zero(), Vector3(1.0f, 0.0f, 0.0f), Vector3(-3.0f, 2.0f, 7.5f) };
    for (const TrsCase& c : kTrsCases) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        for (const Vector3& p : points) {
            SCOPED_TRACE(testing::PrintToString(c.euler) + " on " + testing::PrintToString(p));
            // The expected point is worked out without a matrix, so an error in TRS cannot cancel
            // itself out.
            const Vector3 expected = rotation * Vector3::Scale(c.scale, p) + c.position;
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-3f));
            // The last row of a TRS matrix is (0, 0, 0, 1), so w stays 1 and both point forms must
            // agree.
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-3f));
            // A direction turns and scales but ignores the translation, hence no position on the
            // right.
            EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-3f));
            EXPECT_TRUE(Near(m.inverse().MultiplyPoint(expected), p, 1e-3f));
        }
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
    }
}

TEST(Matrix4x4, ProductAppliesTheRightFactorFirst)
{
    const Matrix4x4 move = Matrix4x4::Translate(Vector3(10.0f, 0.0f, 0.0f));
    const Matrix4x4 grow = Matrix4x4::Scale(Vector3(2.0f, 2.0f, 2.0f));
    const Vector3 p { 1.0f, 1.0f, 1.0f };
    // Growing first gives 1 * 2 + 10 = 12; moving first gives (1 + 10) * 2 = 22.
    EXPECT_EQ((move * grow).MultiplyPoint(p), Vector3(12.0f, 2.0f, 2.0f));
    EXPECT_EQ((grow * move).MultiplyPoint(p), Vector3(22.0f, 2.0f, 2.0f));
    const Vector4 homogeneous = (move * grow) * Vector4(p, 1.0f);
    EXPECT_EQ(homogeneous, Vector4(12.0f, 2.0f, 2.0f, 1.0f));
    EXPECT_TRUE(NearMatrix(Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f)),
        Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::one())));
}

TEST(Matrix4x4, RotationAndScaleComeBackOutOfTrs)
{
    const Quaternion rotation = Quaternion::Euler(20.0f, 200.0f, -35.0f);
    // The scale is positive on the three axes, which makes the split into rotation and scale
    // unique. A negative factor could be moved into the rotation or onto another axis.
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(1.0f, 2.0f, 3.0f), rotation, Vector3(2.0f, 3.0f, 0.5f));
    EXPECT_TRUE(SameRotation(m.rotation(), rotation, 1e-2f));
    EXPECT_TRUE(Near(m.lossyScale(), Vector3(2.0f, 3.0f, 0.5f), 1e-4f));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4, GeneralInverseIncludesProjectionsAndRejectsSingularMatrices)
{
    // The last row of a perspective matrix is not (0, 0, 0, 1), so a shortcut for affine matrices
    // would give a wrong inverse here.
    const Matrix4x4 perspective = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    EXPECT_TRUE(NearMatrix(perspective * perspective.inverse(), Matrix4x4::identity(), 1e-3f));

    Matrix4x4 dense;
    // The flat index runs down the columns, so the first four values form column 0. No row has the
    // affine form.
    const float values[16] = { 2, -1, 0, 3, 1, 4, -2, 0, 0, 5, 1, -3, 7, 0, 2, 1 };
    for (int i = 0; i < 16; ++i)
        dense[i] = values[i];
    EXPECT_TRUE(NearMatrix(dense * dense.inverse(), Matrix4x4::identity()));
    EXPECT_NEAR((dense.transpose()).determinant(), dense.determinant(), 1e-3f);

    Matrix4x4 singular = Matrix4x4::identity();
    singular.SetRow(2, singular.GetRow(1)); // two equal rows
    EXPECT_EQ(singular.determinant(), 0.0f);
    // A singular matrix yields the zero matrix instead of infinities from a division by a zero
    // determinant. Scaling one axis to 0 is such a case too.
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f)).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoClipSpace)
{
    // With 90 degrees the half height equals the distance, since tan(45) = 1. The aspect of 2
    // halves the x factor to 0.5, so (20, 10) at distance 10 becomes (10, 10) / 10 = (1, 1).
    const float fov = 90.0f, aspect = 2.0f, zNear = 1.0f, zFar = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // View space looks down -z; near maps to depth -1 and far to +1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0.0f, 0.0f, -zNear)), Vector3(0.0f, 0.0f, -1.0f)));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0.0f, 0.0f, -zFar)), Vector3(0.0f, 0.0f, 1.0f), 1e-4f));
    // At distance 10 a 90 degree frustum is 10 high (half height) and 20 wide (half width).
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(20.0f, 10.0f, -10.0f)),
        Vector3(1.0f, 1.0f, p.MultiplyPoint(Vector3(0.0f, 0.0f, -10.0f)).z)));
    // A point in the eye plane has w = 0: no divide.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(1.0f, 0.0f, 0.0f)), Vector3(0.5f, 0.0f, p.m23)));
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace)
{
    // Near and far are distances along -z, so the near plane lies at z = -0.5 and maps to -1.
    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.5f, 50.0f);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4.0f, -3.0f, -0.5f)), Vector3(-1.0f, -1.0f, -1.0f)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4.0f, 3.0f, -50.0f)), Vector3(1.0f, 1.0f, 1.0f)));
    const Matrix4x4 offset = Matrix4x4::Ortho(0.0f, 800.0f, 0.0f, 600.0f, -1.0f, 1.0f);
    // 400 is the middle of 0 to 800 and maps to 0; 150 is a quarter of 600 and maps to 2 * 0.25 -
    // 1 = -0.5.
    EXPECT_TRUE(Near(offset.MultiplyPoint(Vector3(400.0f, 150.0f, 0.0f)), Vector3(0.0f, -0.5f, 0.0f)));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget)
{
    const Vector3 from { 1.0f, 2.0f, 3.0f };
    const Vector3 to { 4.0f, 2.0f, 7.0f };
    // The result takes local points to world space; it is no view matrix. The offset (3, 0, 4) has
    // length 5, so the local point 5 units forward lands on the target.
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up());
    EXPECT_TRUE(Near(m.GetPosition(), from));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), (to - from).normalized()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up()), Vector3::up()));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3(0.0f, 0.0f, 5.0f)), to));
    // Without a direction to face the rotation stays the identity, and the position is still
    // applied.
    EXPECT_TRUE(NearMatrix(Matrix4x4::LookAt(from, from, Vector3::up()), Matrix4x4::Translate(from)));
}

} // namespace
} // namespace engine
