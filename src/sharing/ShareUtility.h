#pragma once
// Shares a text (with an optional image) or a file through the platform's share service and
// reports it to analytics: ShareCheckout with the item (the text or the file's path) and the
// place when the share is asked for, then ShareSuccess or ShareFailed when the service reports
// the share completed, or cancelled or failed.
//
// One pending pair of outcome actions is kept for the run, replaced by every share: the outcome
// of an earlier share runs the actions of the last one. The service's events are subscribed to on
// the first share and let go when the run ends. "Share not supported" and "File not found" end a
// share before it reaches the service (its checkout is reported all the same).

#include <functional>
#include <string>

#include "core/constants/Constants.h"

namespace Engine {
class Texture2D;
}

namespace Tintora::Sharing {

class ShareUtility final {
public:
    using Action = std::function<void()>;

    ShareUtility() = delete;

    static void ShareText(const std::string& text, PLACE place, const Engine::Texture2D* image = nullptr,
                          Action onFailed = {}, Action onSuccess = {});
    static void ShareFile(const std::string& filePath, const std::string& name, PLACE place, Action onFailed = {},
                          Action onSuccess = {});

private:
    // Reports the checkout and keeps the outcome actions; false when the service can't share.
    static bool Prepare(const std::string& item, PLACE place, Action onFailed, Action onSuccess);
};

}  // namespace Tintora::Sharing
