#pragma once
// Reads the text of an SVG file into a VectorScene. Outline files come from the content CDN,
// so the reader is bounded and trusts nothing: it refuses a text over the size limit, one that
// declares a document type or entities, any reference to a resource outside the file (an href or
// url() that is not a "#id" of the same file, a style sheet import), elements nested too deep or
// too many, numbers beyond the coordinate limit and drawings that flatten into too many points.
// A refusal gives no scene and names its reason.
//
// Drawn: path, rect (with rounded corners), circle, ellipse, line, polyline and polygon, inside
// svg, g, a and switch containers, with the transform attribute, fill and stroke paints (a
// gradient is drawn in the colour of its first stop), opacities, the fill rule, stroke width,
// joins, caps and miter limit, as attributes or in a style attribute, inherited as SVG does.
// Not drawn (skipped): text, image, use, defs and other non-drawing elements.

#include <cstddef>
#include <string>
#include <string_view>

#include "coloring/outline/VectorScene.h"

namespace Tintora::Coloring {

struct SvgLimits {
    size_t maxBytes = 8u * 1024u * 1024u;
    int maxDepth = 128;
    size_t maxElements = 200000;
    size_t maxPoints = 4000000;
};

struct SvgImportResult {
    bool ok = false;
    // Why the text was refused; empty when it was read.
    std::string error;
    VectorScene scene;
    // Names of elements that were met but are not drawn, each once, in the order met.
    std::string skippedElements;
};

SvgImportResult ImportSvg(std::string_view text, const TessellationOptions& options, const SvgLimits& limits = {});

// The refusals ImportSvg makes before it draws anything (the size, the XML, the root element,
// the tree), for a check that draws nothing: why the text would be refused, empty when it
// passes. ImportSvg may still refuse what only drawing shows (too many points).
std::string CheckSvgText(std::string_view text, const SvgLimits& limits = {});

}  // namespace Tintora::Coloring
