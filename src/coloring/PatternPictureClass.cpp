/*
 * Gives the content loader two callbacks: one makes a Pattern from a content id, the other sets
 * its category and ignores contents of another type.
 */
#include "coloring/PatternPictureClass.h"

#include "coloring/Pattern.h"

namespace Tintora::Coloring {

ContentApp::PictureClass PatternPictureClass() {
    return {[](const std::string& contentID) -> ContentApp::ContentPtr { return std::make_shared<Pattern>(contentID); },
            [](ContentApp::Content& picture, const std::string& category) {
                if (auto* pattern = dynamic_cast<Pattern*>(&picture)) pattern->SetCategory(category);
            }};
}

}  // namespace Tintora::Coloring
