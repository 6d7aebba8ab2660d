#pragma once
// What the palette and the boosters read of the open picture: its colours and how far each is
// coloured. Colour indices are positions in the picture's palette.

#include "engine/Color.h"

namespace Tintora::Coloring {

class IColoringPattern {
public:
    virtual ~IColoringPattern() = default;
    virtual int GetSegmentsColoredCount(int colorIndex) const = 0;
    virtual int GetSegmentsInColorCount(int colorIndex) const = 0;
    virtual bool IsAllSegmentsOfColorColored(int colorIndex) const = 0;
    virtual Engine::Color32 GetColorByIndex(int colorIndex) const = 0;
    virtual int GetColorsCount() const = 0;
};

}  // namespace Tintora::Coloring
