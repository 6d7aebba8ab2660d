#pragma once
// What the catalogue reads of the device copies of pictures: whether a picture has one, and the
// started or finished pictures in the order they were last played. The content load service
// implements it.

#include <string>
#include <string_view>
#include <vector>

#include "core/services/ServiceType.h"

namespace Tintora::ContentApp {

class ILocalContentIndex {
    TINTORA_BINDABLE(Tintora::ContentApp::ILocalContentIndex)
public:
    virtual ~ILocalContentIndex() = default;
    // Whether the picture's device folder exists.
    virtual bool IsLocalContentExist(std::string_view contentID) = 0;
    // IDs of the device folders that are finished (completed) or not (inprogress), least
    // recently played first.
    virtual std::vector<std::string> GetLocalContentList(bool inprogress, bool completed) = 0;
};

}  // namespace Tintora::ContentApp
