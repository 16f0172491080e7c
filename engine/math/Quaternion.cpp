/*
 * Builds, converts and blends rotations stored as quaternions, reducing most work to half-angle
 * sines and cosines or to a rescaled four-component result. Degrees are converted at the
 * boundaries, with radians used inside. LookRotation passes an orthonormal basis to FromBasis and
 * falls back to FromToRotation when the basis collapses, while RotateTowards turns an angle limit
 * into a Slerp fraction. Inputs with no usable direction or length mostly yield the identity.
 */
#include "engine/math/Quaternion.h"

#include <utility>

namespace engine {
namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// The rotation whose local axes are the given orthonormal columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward)
{
    // The trace equals 4w² - 1, so a positive one means w is large enough to divide by. Otherwise
    // the largest diagonal entry picks x, y or z, whose square is then at least 1/4, keeping s at
    // 2 or more. Half a turn around y has diagonal (-1, 1, -1): s = 4 and the result is (0, 1, 0,
    // 0).
    const float trace = right.x + up.y + forward.z;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return { (up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s };
    }
    if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        return { 0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s };
    }
    if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        return { (up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s };
    }
    const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
    return { (forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s };
}

// An angle in degrees brought into [0, 360).
float WrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 wraps to just under 360 as a double but rounds to 360 as
    // a float, which would break the half-open range.
    return result >= 360.0f ? 0.0f : result;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const auto halfTurn = [](float degrees) {
        // The quaternion repeats every 720 degrees, not 360: reducing 450 to 90 would flip the
        // sign of all four components.
        const double half = std::fmod(static_cast<double>(degrees), 720.0) * kDegreesToRadians * 0.5;
        return std::pair { static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half)) };
    };
    const auto [sx, cx] = halfTurn(x);
    const auto [sy, cy] = halfTurn(y);
    const auto [sz, cz] = halfTurn(z);
    return Quaternion { 0.0f, sy, 0.0f, cy } * Quaternion { sx, 0.0f, 0.0f, cx }
    * Quaternion { 0.0f, 0.0f, sz, cz };
}

Vector3 Quaternion::eulerAngles() const
{
    // The rotation matrix of yaw * pitch * roll has m12 = -sin(pitch), m02 / m22 = tan(yaw) and
    // m10 / m11 = tan(roll), each scaled by cos(pitch).
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // Never negative, so pitch stays within [-90, 90]; atan2 also stays accurate near the ends,
    // where asin would not.
    const double cosPitch = std::hypot(m10, m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // Below this, both arguments of each atan2 are close to zero and their ratio is noise. With
    // roll 0, m01 is sin(yaw) * sin(pitch), hence the sign change between the two poles.
    if (cosPitch > 1e-6) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; give it all to yaw.
        yaw = m12 < 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return { WrapDegrees(pitch / kDegreesToRadians), WrapDegrees(yaw / kDegreesToRadians),
        WrapDegrees(roll / kDegreesToRadians) };
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero())
        return identity();
    const double half = std::fmod(static_cast<double>(angle), 720.0) * kDegreesToRadians * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return { unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half)) };
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    const Quaternion q = normalized();
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-7f) {
        angle = 0.0f;
        axis = Vector3::right();
        return;
    }
    // A negative w gives angles above 180: for w = -0.7071 and sinHalf = 0.7071, atan2 yields 135
    // degrees, doubled to 270.
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = Vector3 { q.x, q.y, q.z } / sinHalf;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero())
        return identity();
    Vector3 right = Vector3::Cross(up.normalized(), f);
    // The cross product's length is the sine of the angle between up and f, so near zero it gives
    // no usable right axis.
    if (right.sqrMagnitude() < 1e-10f)
        return FromToRotation(Vector3::forward(), f);
    right.Normalize();
    // The up axis is rebuilt because the caller's up need not be perpendicular to f, and FromBasis
    // needs orthonormal columns.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero())
        return identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= 1.0f - 1e-6f)
        return identity();
    if (cosine <= -1.0f + 1e-6f) {
        // Opposite vectors: half a turn around any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When a lies along x the first cross product vanishes, so y is used instead.
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up(), a);
        axis.Normalize();
        return { axis.x, axis.y, axis.z, 0.0f };
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // Sine and 1 + cosine of the full angle are in the same ratio as sine and cosine of half of
    // it, so normalising replaces any trigonometry. From +z to +x gives (0, 1, 0, 1), which
    // becomes a 90 degree yaw.
    return Quaternion { axis.x, axis.y, axis.z, 1.0f + cosine }.normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation)
{
    const float squaredNorm = Dot(rotation, rotation);
    // Written as a negation so that NaN also takes this branch.
    if (!(squaredNorm > 0.0f))
        return identity();
    return { -rotation.x / squaredNorm, -rotation.y / squaredNorm, -rotation.z / squaredNorm,
        rotation.w / squaredNorm };
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // From the relative rotation rather than acos(dot): acos loses small angles to rounding.
    const Quaternion relative = Inverse(a.normalized()) * b.normalized();
    const float sinHalf
        = std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
    // Dropping the sign of w makes q and -q count as the same rotation and caps the angle at 180.
    return 2.0f * std::atan2(sinHalf, std::fabs(relative.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // Negating b keeps its rotation but brings it to the same side as a, so the blend takes the
    // shorter way.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion {
        a.x + (sign * b.x - a.x) * t,
        a.y + (sign * b.y - a.y) * t,
        a.z + (sign * b.z - a.z) * t,
        a.w + (sign * b.w - a.w) * t,
    }
        .normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = { -b.x, -b.y, -b.z, -b.w };
        cosine = -cosine;
    }
    // Nearly equal rotations: the sine below would vanish, and the straight line is as good.
    if (cosine > 0.9995f)
        return LerpUnclamped(a, b, t);
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    const float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    const float weightB = std::sin(t * theta) / sinTheta;
    return Quaternion {
        a.x * weightA + b.x * weightB,
        a.y * weightA + b.y * weightB,
        a.z * weightA + b.z * weightB,
        a.w * weightA + b.w * weightB,
    }
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // For rotations 90 degrees apart and a delta of 30, t is 1/3.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f)
        return identity();
    return { x / length, y / length, z / length, w / length };
}

} // namespace engine
