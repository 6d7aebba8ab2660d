#pragma once
// The buy-for-coins popup of the economy, as the content unlocker sets it up: it is shown with
// an init callback that calls Init on it. The economy subsystem's popup implements this.

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Tintora::Economy {

class IPopupBuyForCoins {
public:
    enum class PopupContentType { Pattern = 0, Album = 1, AlbumPattern = 2, Pack = 3 };

    virtual ~IPopupBuyForCoins() = default;
    // The title is translated from its key; the price is the coins of costType, or data[1] for
    // an Album. Pattern and AlbumPattern read the catalogue entry from data[0]; Album reads
    // [cover image name, cost (int), hidden (bool)]. Buying spends the price, then calls
    // onBuySuccess and closes; with too few coins the shop opens instead.
    virtual void Init(const std::string& titleKey, const std::string& costType, std::function<void()> onBuySuccess,
                      PopupContentType contentType, std::vector<std::any> data) = 0;
};

}  // namespace Tintora::Economy
