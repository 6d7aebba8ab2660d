#pragma once
// Rotations given as Euler angles in degrees: (x pitch, y yaw, z roll), applied to a vector roll
// first, then pitch, then yaw. Axes: x right, y up, z forward; a positive pitch tips the forward
// axis down, a positive yaw turns it to the right, a positive roll turns x towards y (the
// engine's counter-clockwise rotationZ).

#include "engine/Math.h"

namespace Engine {

// The vector turned by the rotation.
Vector3 RotateByEuler(Vector3 euler, Vector3 vector);
// The vector turned back by the inverse rotation (world to the rotated frame).
Vector3 UnrotateByEuler(Vector3 euler, Vector3 vector);
// The angles of the rotation whose forward axis is `forward` and whose up axis lies in the plane
// of forward and `up`. Pitch and yaw come out in -180..180 (pitch -90..90). A zero forward, or an
// up along the forward axis, keeps roll 0.
Vector3 LookRotationEuler(Vector3 forward, Vector3 up);

float Length(Vector3 vector);
// The vector scaled to length 1; the zero vector stays zero.
Vector3 Normalized(Vector3 vector);
Vector3 Cross(Vector3 a, Vector3 b);
float Dot(Vector3 a, Vector3 b);

}  // namespace Engine
