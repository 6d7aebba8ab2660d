#pragma once
// The names the first picture's tutorial is configured and addressed by: the tutorial, its
// steps in order (pick a colour, fill a segment, zoom) and the view all three share.

namespace Tintora::Progression::FirstPictureTutorialNames {

inline constexpr const char* TutorialId = "FirstPicture";
inline constexpr const char* PickColorStep = "PickColor";
inline constexpr const char* FillSegmentStep = "FillSegment";
inline constexpr const char* ZoomStep = "Zoom";
inline constexpr const char* ViewName = "FirstPicture";

}  // namespace Tintora::Progression::FirstPictureTutorialNames
