#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), so A * B applies B first. mRC is row R, column C;
// the fields are stored column by column. A default-constructed matrix is zero.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
    {
        SetColumn(0, column0);
        SetColumn(1, column1);
        SetColumn(2, column2);
        SetColumn(3, column3);
    }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity()
    {
        return { { 1.0f, 0.0f, 0.0f, 0.0f }, { 0.0f, 1.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 1.0f, 0.0f },
            { 0.0f, 0.0f, 0.0f, 1.0f } };
    }

    constexpr float& operator()(int row, int column) { return this->*Element(row, column); }
    constexpr float operator()(int row, int column) const { return this->*Element(row, column); }
    // Column-major index: index = row + 4 * column.
    constexpr float& operator[](int index) { return (*this)(index % 4, index / 4); }
    constexpr float operator[](int index) const { return (*this)(index % 4, index / 4); }

    constexpr Vector4 GetColumn(int column) const
    {
        const Matrix4x4& m = *this;
        return { m(0, column), m(1, column), m(2, column), m(3, column) };
    }
    constexpr Vector4 GetRow(int row) const
    {
        const Matrix4x4& m = *this;
        return { m(row, 0), m(row, 1), m(row, 2), m(row, 3) };
    }
    constexpr void SetColumn(int column, Vector4 v)
    {
        for (int row = 0; row < 4; ++row)
            (*this)(row, column) = v[row];
    }
    constexpr void SetRow(int row, Vector4 v)
    {
        for (int column = 0; column < 4; ++column)
            (*this)(row, column) = v[column];
    }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
    {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k)
                    sum += a(row, k) * b(k, column);
                result(row, column) = sum;
            }
        }
        return result;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v)
    {
        return { Vector4::Dot(m.GetRow(0), v), Vector4::Dot(m.GetRow(1), v), Vector4::Dot(m.GetRow(2), v),
            Vector4::Dot(m.GetRow(3), v) };
    }
    // Approximate, column by column as Vector4 compares.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b)
    {
        for (int column = 0; column < 4; ++column) {
            if (!(a.GetColumn(column) == b.GetColumn(column)))
                return false;
        }
        return true;
    }

    constexpr Matrix4x4 transpose() const
    {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row)
            result.SetColumn(row, GetRow(row));
        return result;
    }
    float determinant() const;
    // The general inverse; a singular matrix (determinant 0, or not finite) gives zero().
    Matrix4x4 inverse() const;
    bool isIdentity() const { return *this == identity(); }

    // Transforms a point with the full matrix and divides by the resulting w (skipped when w is
    // 0, which leaves a point at infinity as its undivided direction).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Transforms a point by an affine matrix: the bottom row is taken to be (0, 0, 0, 1).
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const
    {
        return { m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23 };
    }
    // Transforms a direction: no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const
    {
        return { m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z };
    }

    // The translation column.
    constexpr Vector3 GetPosition() const { return { m03, m13, m23 }; }
    // The rotation of the upper 3x3, read from its z and y columns (any scale is ignored).
    Quaternion rotation() const;
    // The length of each of the first three columns; a mirroring sign is not recovered.
    Vector3 lossyScale() const;

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 v)
    {
        Matrix4x4 m = identity();
        m.m03 = v.x;
        m.m13 = v.y;
        m.m23 = v.z;
        return m;
    }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::zero(), rotation, Vector3::one()); }
    static constexpr Matrix4x4 Scale(Vector3 v)
    {
        Matrix4x4 m = identity();
        m.m00 = v.x;
        m.m11 = v.y;
        m.m22 = v.z;
        return m;
    }
    // Projections in the usual GPU convention: view space looks down -z, and clip space keeps
    // depth in [-1, 1] (near maps to -1). fieldOfView is the vertical angle in degrees.
    // Degenerate arguments (zero aspect, near equal to far) give non-finite entries.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The local-to-world matrix of an object at from whose +z looks at to (invert it for a view
    // matrix). to equal to from keeps the identity rotation.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

private:
    static constexpr float Matrix4x4::*Element(int row, int column)
    {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4);
        constexpr float Matrix4x4::*elements[16] = {
            &Matrix4x4::m00,
            &Matrix4x4::m10,
            &Matrix4x4::m20,
            &Matrix4x4::m30,
            &Matrix4x4::m01,
            &Matrix4x4::m11,
            &Matrix4x4::m21,
            &Matrix4x4::m31,
            &Matrix4x4::m02,
            &Matrix4x4::m12,
            &Matrix4x4::m22,
            &Matrix4x4::m32,
            &Matrix4x4::m03,
            &Matrix4x4::m13,
            &Matrix4x4::m23,
            &Matrix4x4::m33,
        };
        return elements[row + 4 * column];
    }
};

} // namespace engine
