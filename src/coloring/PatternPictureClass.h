#pragma once
// The colour-by-number picture class as the content load handler makes and labels pictures.

#include "content/ContentLoadHandler.h"

namespace Tintora::Coloring {

// Makes a Pattern for each load and sets the category on it.
ContentApp::PictureClass PatternPictureClass();

}  // namespace Tintora::Coloring
