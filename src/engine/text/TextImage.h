#pragma once
// Laid-out text drawn into a CPU image, for tools that write pictures without a GPU (contact
// sheets): each glyph's coverage comes from the glyph atlas page and is blended, in the quad's
// colour, over the image. Pixels that fall outside the image are skipped.

#include "engine/image/Image.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// Draws the layout with its rectangle's bottom-left corner at (left, bottom) of the image (y-up).
void DrawTextOnImage(const TextLayoutResult& layout, const GlyphAtlas& atlas, Image& target, int left, int bottom);

}  // namespace Engine
