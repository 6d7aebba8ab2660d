#pragma once
// The localisation package over language sources read from sheets (LanguageSheet.h). A term is
// looked up in the sources in order; the first non-empty text wins. The current language starts
// as the first source's first language. The device's language is the sources' language named
// as the device names its system language ("German"), or coded as the platform's culture of
// that name ("de").

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/package/ILocalisationPackage.h"
#include "localisation/package/LanguageSheet.h"
#include "platform/DeviceLanguage.h"

namespace Tintora::Localisation {

class LocalisationPackage final : public ILocalisationPackage {
public:
    LocalisationPackage(std::vector<LanguageSheet> sources, std::unique_ptr<Core::Platform::IDeviceLanguage> device);

    PackageTranslation GetTranslation(std::string_view term, std::string_view languageName,
                                      const RightToLeftCorrection& correction) const override;
    const std::string& CurrentLanguage() const override { return _currentLanguage; }
    void SetCurrentLanguage(std::string_view languageName) override { _currentLanguage = languageName; }
    std::string DeviceLanguage(bool forceDetection) override;

private:
    std::string DetectDeviceLanguage() const;

    std::vector<LanguageSheet> _sources;
    std::unique_ptr<Core::Platform::IDeviceLanguage> _device;
    std::string _currentLanguage;
    std::string _deviceLanguage;
    bool _deviceLanguageDetected = false;
};

// The package of the built-in sheet asset (DefaultLanguageSourceAsset) and the device's language.
// A missing or malformed sheet is logged and leaves the package without sources.
inline constexpr std::string_view DefaultLanguageSourceAsset = "Localisation/LanguageSource.csv";
std::unique_ptr<ILocalisationPackage> MakeDefaultLocalisationPackage();

// The text as the text renderer should get it.
std::string CorrectRightToLeft(std::string text, const RightToLeftCorrection& correction);

}  // namespace Tintora::Localisation
