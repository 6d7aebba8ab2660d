#pragma once
// The device's system language and the cultures the platform knows.
//
// A culture is a language code ("de") with its English name ("German"). The device's language
// is reported by its English name, as a phone's system reports it. On the desktop it comes from
// the process locale: LC_ALL, then LC_MESSAGES, then LANG, the first one set and not empty, as
// desktop programs choose their messages' language; "C", "POSIX" and no locale at all name no
// language. Tests give the service a DeviceLanguage of their own, or one over a table of
// variables instead of the real environment.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tintora::Core::Platform {

struct CultureName {
    std::string_view code;         // "de"
    std::string_view englishName;  // "German"
};

// Every culture the platform knows, in a fixed order.
std::span<const CultureName> AllCultures();
// The English name of the locale's language ("de_DE.UTF-8" -> "German"); none for "C", "POSIX",
// an empty text or a language the table lacks.
std::optional<std::string> LanguageNameOfLocale(std::string_view locale);

class IDeviceLanguage {
public:
    virtual ~IDeviceLanguage() = default;
    // The English name of the system language; empty when the device names none.
    virtual std::string SystemLanguageName() const = 0;
};

// Reads a variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The desktop's system language, from the process locale read through the reader (the real
// environment by default).
class LocaleDeviceLanguage final : public IDeviceLanguage {
public:
    LocaleDeviceLanguage();
    explicit LocaleDeviceLanguage(EnvironmentReader environment);
    std::string SystemLanguageName() const override;

private:
    EnvironmentReader _environment;
};

}  // namespace Tintora::Core::Platform
