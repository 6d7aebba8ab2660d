#pragma once
// Texts of configs, remote values and analytics turned back into enumeration members (see
// ParseEnum for what a text may be). A text that names no member is logged as the warning
// "ConstantsConvert <ENUM> doesn't contain any values with name: <text>" and gives the value 0
// (place, reason, popup, store) or nothing (currency, screen, any other enum).

#include <optional>
#include <string_view>

#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"

namespace Tintora {

class ConstantsConvert final {
public:
    ConstantsConvert() = delete;

    static PLACE StringToPlace(std::string_view place);
    static REASON StringToReason(std::string_view reason);
    static POPUP StringToPopup(std::string_view popup);
    static STORE StringToStore(std::string_view store);
    static std::optional<CURRENCY> StringToCurrency(std::string_view currency);
    static std::optional<SCREEN> StringToScreen(std::string_view screen);

    template <NamedEnum T>
    static std::optional<T> StringToEnum(std::string_view enumString) {
        std::optional<T> value = ParseEnum<T>(enumString);
        if (!value) WarnNoMember(EnumTypeName<T>(), enumString);
        return value;
    }

private:
    static void WarnNoMember(std::string_view enumName, std::string_view text);
};

}  // namespace Tintora
