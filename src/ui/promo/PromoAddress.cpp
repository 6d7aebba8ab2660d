/*
 * Accepts an address when it passes both the engine's relative path test and a colon test, and
 * logs the refused ones.
 */
#include "ui/promo/PromoAddress.h"

#include <string>

#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::UI {

bool PromoAddress::IsSafe(std::string_view address) {
    // "icons/a.png" passes, while "C:a.png" is refused for its colon.
    return Engine::SafePath::IsSafeRelativePath(address) && address.find(':') == std::string_view::npos;
}

bool PromoAddress::Check(std::string_view address, std::string_view promoID, std::string_view what) {
    if (IsSafe(address)) return true;
    Engine::Log::Error("Promo " + std::string(promoID) + ": the " + std::string(what) + " address '" +
                       Engine::SafePath::Printable(address) + "' is refused: it must be a relative path without \"..\" or a scheme");
    return false;
}

}  // namespace Tintora::UI
