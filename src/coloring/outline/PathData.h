#pragma once
// The "d" attribute of an SVG path: every command (M L H V C S Q T A Z, absolute and relative,
// with repeated argument groups) handed to a flattener. As SVG readers do, the path is drawn up
// to the first thing that does not read.

#include <string_view>

#include "coloring/outline/PathFlattener.h"

namespace Tintora::Coloring {

enum class PathDataRead {
    Complete,
    // Something that is no command or misses arguments: the path stops before it.
    StoppedAtError,
    // A number not finite or beyond the coordinate limit: the drawing is not to be trusted.
    NumberOutOfRange,
};

PathDataRead ReadPathData(std::string_view data, PathFlattener& flattener);

}  // namespace Tintora::Coloring
