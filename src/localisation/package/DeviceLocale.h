#pragma once
// The device's locale as the system names it ("de_DE.UTF-8"), behind a seam so that tests give
// their own. On the desktop it is the process locale: LC_ALL, then LC_MESSAGES, then LANG, the
// first one set and not empty, as desktop programs read it.

#include <string>
#include <string_view>

namespace Tintora::Localisation {

class IDeviceLocale {
public:
    virtual ~IDeviceLocale() = default;
    // Empty when the system names none.
    virtual std::string LocaleName() const = 0;
};

class ProcessLocale final : public IDeviceLocale {
public:
    std::string LocaleName() const override;
};

// The language part of a locale name, lower case: "de" for "de_DE.UTF-8", "pt" for
// "pt-BR"; empty for "", "C" and "POSIX" (no language) and for a name that starts with no letters.
std::string LanguageCodeOfLocale(std::string_view locale);

}  // namespace Tintora::Localisation
