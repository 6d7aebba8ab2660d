#pragma once
// The picture type that screens, popups and ad bubbles pass around: a content with the catalogue
// category it was opened from, its stickers and the bytes of its saved progress.

#include <string>
#include <vector>

#include "coloring/StickersData.h"
#include "content/Content.h"

namespace Tintora::Coloring {

class PatternContent : public ContentApp::Content {
public:
    using ContentApp::Content::Content;

    virtual const std::string& Category() const = 0;
    virtual void SetCategory(std::string category) = 0;
    virtual std::vector<StickersData> StickersAddedToPattern() const = 0;
    virtual void AddedStickersToPattern(const std::vector<StickersData>& stickers) = 0;
    virtual std::string PatternProgressMetaDataFileName() const = 0;
    virtual int PreviewLocalTextureSize() const = 0;
    // UTF-8 bytes of the progress file of the current progress.
    virtual ContentApp::FileBytes GetProgressMetaDataBytes() const = 0;
};

}  // namespace Tintora::Coloring
