/*
 * Implements the heavier Matrix4x4 operations: inversion, point projection, and building or taking
 * apart transforms. Elements are addressed as row then column, and translation sits in the last
 * column. determinant() and inverse() share one set of 2x2 minors, computed in double. rotation()
 * and lossyScale() read back the axis columns that TRS() writes, and LookAt() is built on TRS().
 */
#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

// The twelve 2x2 minors of the Laplace expansion along the top two rows (s) and the bottom two
// rows (c); the determinant and every cofactor of the inverse are built from them.
struct Minors {
    // Numbered by column pair: 01, 02, 03, 12, 13, 23. The determinant pairs each s with the c of
    // the other two columns, as s1 (02) with c4 (13).
    double s0, s1, s2, s3, s4, s5;
    double c0, c1, c2, c3, c4, c5;

    double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

Minors ComputeMinors(const Matrix4x4& m)
{
    // Double holds the product of two floats exactly, so subtracting nearly equal products loses
    // far less.
    const auto at = [&m](int row, int column) { return static_cast<double>(m(row, column)); };
    Minors r {};
    r.s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    r.s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    r.s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    r.s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    r.s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    r.s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    r.c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    r.c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    r.c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    r.c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    r.c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    r.c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    return r;
}

} // namespace

float Matrix4x4::determinant() const
{
    return static_cast<float>(ComputeMinors(*this).Determinant());
}

Matrix4x4 Matrix4x4::inverse() const
{
    const Minors k = ComputeMinors(*this);
    const double det = k.Determinant();
    // A singular matrix, or one whose determinant is infinite or NaN, gives the zero matrix
    // instead of a division.
    if (det == 0.0 || !std::isfinite(det))
        return zero();
    const double d = 1.0 / det;
    const auto at = [this](int row, int column) { return static_cast<double>((*this)(row, column)); };
    const auto f = [d](double cofactor) { return static_cast<float>(cofactor * d); };

    Matrix4x4 r;
    // Transposed cofactors over the determinant: columns 0 and 1 use the c minors, columns 2 and 3
    // the s minors. For the diagonal 2, 4, 5, 1, det is 40 and this entry is 4 * 5 / 40 = 0.5.
    r(0, 0) = f(at(1, 1) * k.c5 - at(1, 2) * k.c4 + at(1, 3) * k.c3);
    r(0, 1) = f(-at(0, 1) * k.c5 + at(0, 2) * k.c4 - at(0, 3) * k.c3);
    r(0, 2) = f(at(3, 1) * k.s5 - at(3, 2) * k.s4 + at(3, 3) * k.s3);
    r(0, 3) = f(-at(2, 1) * k.s5 + at(2, 2) * k.s4 - at(2, 3) * k.s3);
    r(1, 0) = f(-at(1, 0) * k.c5 + at(1, 2) * k.c2 - at(1, 3) * k.c1);
    r(1, 1) = f(at(0, 0) * k.c5 - at(0, 2) * k.c2 + at(0, 3) * k.c1);
    r(1, 2) = f(-at(3, 0) * k.s5 + at(3, 2) * k.s2 - at(3, 3) * k.s1);
    r(1, 3) = f(at(2, 0) * k.s5 - at(2, 2) * k.s2 + at(2, 3) * k.s1);
    r(2, 0) = f(at(1, 0) * k.c4 - at(1, 1) * k.c2 + at(1, 3) * k.c0);
    r(2, 1) = f(-at(0, 0) * k.c4 + at(0, 1) * k.c2 - at(0, 3) * k.c0);
    r(2, 2) = f(at(3, 0) * k.s4 - at(3, 1) * k.s2 + at(3, 3) * k.s0);
    r(2, 3) = f(-at(2, 0) * k.s4 + at(2, 1) * k.s2 - at(2, 3) * k.s0);
    r(3, 0) = f(-at(1, 0) * k.c3 + at(1, 1) * k.c1 - at(1, 2) * k.c0);
    r(3, 1) = f(at(0, 0) * k.c3 - at(0, 1) * k.c1 + at(0, 2) * k.c0);
    r(3, 2) = f(-at(3, 0) * k.s3 + at(3, 1) * k.s1 - at(3, 2) * k.s0);
    r(3, 3) = f(at(2, 0) * k.s3 - at(2, 1) * k.s1 + at(2, 2) * k.s0);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    const Vector3 v = MultiplyPoint3x4(p);
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // The perspective divide; when w is zero, v is returned undivided.
    return w != 0.0f ? v / w : v;
}

Quaternion Matrix4x4::rotation() const
{
    return Quaternion::LookRotation(static_cast<Vector3>(GetColumn(2)), static_cast<Vector3>(GetColumn(1)));
}

Vector3 Matrix4x4::lossyScale() const
{
    // Lengths carry no sign, so a scale of -2 reads back as 2.
    return { static_cast<Vector3>(GetColumn(0)).magnitude(), static_cast<Vector3>(GetColumn(1)).magnitude(),
        static_cast<Vector3>(GetColumn(2)).magnitude() };
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const Vector3 right = rotation * Vector3::right();
    const Vector3 up = rotation * Vector3::up();
    const Vector3 forward = rotation * Vector3::forward();
    // Scaling the rotated axes means a point is scaled first, then rotated, then moved.
    return { Vector4 { right * scale.x }, Vector4 { up * scale.y }, Vector4 { forward * scale.z },
        Vector4 { position, 1.0f } };
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar)
{
    const float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = focal / aspect;
    m.m11 = focal;
    // The view looks down -z: after the divide by w, which m32 makes -z, a point at -zNear has
    // depth -1 and one at -zFar has 1. zNear and zFar must differ.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    // Starting from identity keeps w at 1. With left 0 and right 800, x = 200 maps to 0.0025 * 200
    // - 1 = -0.5.
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up)
{
    // Places an object at from with its +z towards to; a view matrix would be the inverse of such
    // a placement.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

} // namespace engine
