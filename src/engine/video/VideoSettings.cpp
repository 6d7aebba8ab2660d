/*
 * Checks video settings before they are used: the first rule that fails gives its message, and an
 * empty text means all passed.
 */
#include "engine/video/VideoSettings.h"

#include "engine/image/Image.h"
#include "engine/text/Format.h"

namespace Engine {

std::string VideoSettings::Problem() const {
    std::string sizeError;
    if (!Image::IsValidSize(width, height, &sizeError)) return sizeError;
    // 4:2:0 video needs even sides.
    if (width % 2 != 0 || height % 2 != 0) return Format("a {0} x {1} video needs even sides", width, height);
    // The settings are integers, so "below 1" rejects both zero and negative values.
    if (frameRate < 1) return Format("frame rate {0} is not positive", frameRate);
    if (bitRate < 1) return Format("bit rate {0} is not positive", bitRate);
    if (keyFrameIntervalSeconds < 1) return Format("key frame interval {0} s is not positive", keyFrameIntervalSeconds);
    return {};
}

}  // namespace Engine
