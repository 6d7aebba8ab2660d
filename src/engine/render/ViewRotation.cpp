/*
 * Composes Euler rotations from three single-axis turns and recovers the angles from a forward and
 * an up direction. LookRotationEuler reads pitch and yaw off the forward axis, then uses
 * UnrotateByEuler to isolate the roll, so the two must keep the same order of turns.
 */
#include "engine/render/ViewRotation.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Below this a direction counts as zero or two directions as parallel.
constexpr float Tiny = 1e-6f;

// At 90 degrees (0, 0, 1) becomes (0, -1, 0): forward tips down.
Vector3 RotateX(float degrees, Vector3 v) {
    const float c = std::cos(degrees * RadiansPerDegree), s = std::sin(degrees * RadiansPerDegree);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

Vector3 RotateY(float degrees, Vector3 v) {
    const float c = std::cos(degrees * RadiansPerDegree), s = std::sin(degrees * RadiansPerDegree);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

Vector3 RotateZ(float degrees, Vector3 v) {
    const float c = std::cos(degrees * RadiansPerDegree), s = std::sin(degrees * RadiansPerDegree);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

}  // namespace

Vector3 RotateByEuler(Vector3 euler, Vector3 vector) {
    return RotateY(euler.y, RotateX(euler.x, RotateZ(euler.z, vector)));
}

// The inverse takes the same turns with negated angles in the opposite order: yaw comes off first,
// roll last.
Vector3 UnrotateByEuler(Vector3 euler, Vector3 vector) {
    return RotateZ(-euler.z, RotateX(-euler.x, RotateY(-euler.y, vector)));
}

Vector3 LookRotationEuler(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (Length(z) < Tiny) return Vector3::Zero();
    // Rounding can leave a unit vector's y just past 1, where asin gives NaN; hence the clamp. A
    // forward of (0, -1, 0) gives pitch 90.
    const float pitch = std::asin(std::fmax(-1.0f, std::fmin(1.0f, -z.y))) * DegreesPerRadian;
    const float yaw = std::atan2(z.x, z.z) * DegreesPerRadian;
    const Vector3 x = Normalized(Cross(up, z));
    if (Length(x) < Tiny) return {pitch, yaw, 0.0f};
    // Roll is what is left once pitch and yaw are undone: the right axis, turned back, lies in xy.
    const Vector3 right = UnrotateByEuler({pitch, yaw, 0.0f}, x);
    // A right axis turned back to (0, 1, 0) gives atan2(1, 0), a roll of 90.
    return {pitch, yaw, std::atan2(right.y, right.x) * DegreesPerRadian};
}

float Length(Vector3 vector) { return std::sqrt(Dot(vector, vector)); }

Vector3 Normalized(Vector3 vector) {
    const float length = Length(vector);
    return length > 0.0f ? vector * (1.0f / length) : Vector3::Zero();
}

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace Engine
