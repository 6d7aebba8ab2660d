#pragma once
// The localisation package that PackageLocalisationManager stands on: language sources with
// terms, the current language (by name, "English"), the device's language and right-to-left
// correction of translated texts.

#include <string>
#include <string_view>

namespace Tintora::Localisation {

// How a right-to-left text is corrected for display: at all, broken into lines of at most
// maxLineLength characters (0: no limit), and whether digits keep their order.
struct RightToLeftCorrection {
    bool fix = true;
    int maxLineLength = 0;
    bool ignoreNumbers = true;
};

// A translation, or why the package could not give one. An empty text is no failure: the
// sources have no text for the term in that language.
struct PackageTranslation {
    bool ok = true;
    std::string text;
    std::string error;
};

class ILocalisationPackage {
public:
    virtual ~ILocalisationPackage() = default;

    // The term's text in the language of that name, corrected as asked.
    virtual PackageTranslation GetTranslation(std::string_view term, std::string_view languageName,
                                              const RightToLeftCorrection& correction) const = 0;
    virtual const std::string& CurrentLanguage() const = 0;
    // Any name is taken as it is; a name no source has gives empty translations.
    virtual void SetCurrentLanguage(std::string_view languageName) = 0;
    // The name of the sources' language of the device's system language, detected anew when forced (else
    // the last detection is kept); empty when no source has that language.
    virtual std::string DeviceLanguage(bool forceDetection) = 0;
};

}  // namespace Tintora::Localisation
