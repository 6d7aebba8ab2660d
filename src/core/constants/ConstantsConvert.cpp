/*
 * Each converter goes through the header's StringToEnum, which parses the text and logs a failure.
 * Place, reason, popup and store then turn the empty result into 0, while currency and screen pass
 * it on for the caller to handle.
 */
#include "core/constants/ConstantsConvert.h"

#include <string>

#include "engine/Log.h"

namespace Tintora {
namespace {

// Callers cannot tell a failed parse from a text that really gives 0; the warning is the only
// trace of the difference.
template <NamedEnum T>
T StringToEnumOrZero(std::string_view text) {
    return ConstantsConvert::StringToEnum<T>(text).value_or(static_cast<T>(0));
}

}  // namespace

void ConstantsConvert::WarnNoMember(std::string_view enumName, std::string_view text) {
    Engine::Log::Warning("ConstantsConvert " + std::string(enumName) + " doesn't contain any values with name: " +
                         std::string(text));
}

PLACE ConstantsConvert::StringToPlace(std::string_view place) { return StringToEnumOrZero<PLACE>(place); }
REASON ConstantsConvert::StringToReason(std::string_view reason) { return StringToEnumOrZero<REASON>(reason); }
POPUP ConstantsConvert::StringToPopup(std::string_view popup) { return StringToEnumOrZero<POPUP>(popup); }
STORE ConstantsConvert::StringToStore(std::string_view store) { return StringToEnumOrZero<STORE>(store); }

std::optional<CURRENCY> ConstantsConvert::StringToCurrency(std::string_view currency) {
    return StringToEnum<CURRENCY>(currency);
}

std::optional<SCREEN> ConstantsConvert::StringToScreen(std::string_view screen) { return StringToEnum<SCREEN>(screen); }

}  // namespace Tintora
