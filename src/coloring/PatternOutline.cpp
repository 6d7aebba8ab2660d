#include "coloring/PatternOutline.h"

namespace Tintora::Coloring {

// The SVG reader and its tessellation come with the outline drawing; until then a picture opens
// without outline meshes, as a picture without "outline.svg" does.
std::shared_ptr<PatternOutline> MakePatternOutline(const ContentApp::FileBytes&, std::string_view) { return nullptr; }

}  // namespace Tintora::Coloring
