#pragma once
// Small rules of colouring: minutes of a colouring session, a key channel as a byte, and how
// long a segment's fill takes.

#include <cstdint>

#include "engine/time/TimeSpan.h"

namespace Tintora::Coloring {

// Whole minutes of the span, rounded to the nearest minute with halves to the even minute;
// 0 for a span that is not positive (a clock that went back adds nothing).
int64_t RoundedColoredMinutes(Engine::TimeSpan elapsed);

// A texture channel (0..1) as its byte 0..255: channel x 255 rounded to the nearest whole
// number, halves to even, clamped.
uint8_t ChannelByte(float channel);

// Seconds a segment's fill takes: key texture width / sqrt(area) x factor, larger for smaller
// segments. An area below 1 counts as 1.
float FillTime(int textureWidth, int32_t area, float factor);

}  // namespace Tintora::Coloring
