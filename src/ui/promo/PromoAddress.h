#pragma once
// Addresses that promo configs carry (behaviour and banner templates, picture paths) come from
// remote-overridable text. Before one reaches the prefab lookup or the files cache it must be a
// relative path of plain parts: no "..", no leading "/", no empty part, no "\" or NUL, and no
// scheme or drive (no ':').

#include <string_view>

namespace Tintora::UI {

class PromoAddress final {
public:
    PromoAddress() = delete;

    static bool IsSafe(std::string_view address);
    // IsSafe, and otherwise an error log naming the promo and what the address was for.
    static bool Check(std::string_view address, std::string_view promoID, std::string_view what);
};

}  // namespace Tintora::UI
