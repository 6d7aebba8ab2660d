/*
 * Answers translation requests from an ordered list of sheets and matches the device's language to
 * one of their columns. GetTranslation takes the language from its caller and does not read the
 * current one. MakeDefaultLocalisationPackage returns a package even when its sheet cannot be
 * loaded; translations then fail with NoSourceError.
 */
#include "localisation/package/LocalisationPackage.h"

#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/AsciiText.h"
#include "engine/text/Format.h"

namespace Tintora::Localisation {
namespace {

constexpr std::string_view NoSourceError = "LocalisationPackage: no language source";

// The code of the platform's culture of that English name; empty when it knows none.
std::string_view CultureCodeOf(std::string_view englishName) {
    // The English name must match exactly here, including letter case, unlike the comparisons with
    // the sheets' names.
    for (const Core::Platform::CultureName& culture : Core::Platform::AllCultures()) {
        if (culture.englishName == englishName) return culture.code;
    }
    return {};
}

}  // namespace

LocalisationPackage::LocalisationPackage(std::vector<LanguageSheet> sources,
                                         std::unique_ptr<Core::Platform::IDeviceLanguage> device)
    : _sources(std::move(sources)), _device(std::move(device)) {
    // A sheet may have a header with no language columns, so both levels are checked; otherwise
    // the current language starts empty.
    if (!_sources.empty() && !_sources.front().languages.empty()) {
        _currentLanguage = _sources.front().languages.front().name;
    }
}

PackageTranslation LocalisationPackage::GetTranslation(std::string_view term, std::string_view languageName,
                                                       const RightToLeftCorrection& correction) const {
    if (_sources.empty()) return {false, {}, std::string(NoSourceError)};
    for (const LanguageSheet& source : _sources) {
        // The column is looked up anew in each source, because the same language may stand at
        // another index there. A source without the language gives an empty text, and the search
        // goes on.
        const std::string& text = source.Text(term, source.LanguageIndex(languageName));
        if (!text.empty()) return {true, CorrectRightToLeft(text, correction), {}};
    }
    // The default result has ok set and an empty text, which tells a missing text from a package
    // without sources.
    return {};
}

std::string LocalisationPackage::DeviceLanguage(bool forceDetection) {
    // The flag, not the stored name, marks a detection as done, so an empty outcome is kept as
    // well until a forced call.
    if (forceDetection || !_deviceLanguageDetected) {
        _deviceLanguage = DetectDeviceLanguage();
        _deviceLanguageDetected = true;
    }
    return _deviceLanguage;
}

std::string LocalisationPackage::DetectDeviceLanguage() const {
    const std::string name = _device ? _device->SystemLanguageName() : std::string();
    // Without this return, a language with an empty name in a sheet would match a device that
    // names none.
    if (name.empty()) return {};
    const std::string_view code = CultureCodeOf(name);
    for (const LanguageSheet& source : _sources) {
        for (const SheetLanguage& language : source.languages) {
            // Either match is enough, and the first column in source order wins. For a device
            // naming "German" with culture code "de", a column named "Deutsch" and coded "de"
            // matches by code, and "Deutsch" is returned, the name the sheets know.
            if (Engine::AsciiText::EqualsIgnoringCase(language.name, name) ||
                (!code.empty() && Engine::AsciiText::EqualsIgnoringCase(language.code, code))) {
                return language.name;
            }
        }
    }
    return {};
}

std::unique_ptr<ILocalisationPackage> MakeDefaultLocalisationPackage() {
    std::vector<LanguageSheet> sources;
    const std::shared_ptr<const std::string> text = Engine::Resources::LoadText(DefaultLanguageSourceAsset);
    if (!text) {
        Engine::Log::Warning(
            Engine::Format("LocalisationPackage: no language source at {0}", DefaultLanguageSourceAsset));
    } else if (LanguageSheetResult sheet = ReadLanguageSheet(*text); !sheet.result) {
        Engine::Log::Error(Engine::Format("LocalisationPackage: the language source {0} is malformed, {1}",
                                          DefaultLanguageSourceAsset, sheet.result.error));
    } else {
        // The result declared in the condition above is still in scope in this branch, so its
        // sheet can be moved out.
        sources.push_back(std::move(sheet.sheet));
    }
    return std::make_unique<LocalisationPackage>(std::move(sources),
                                                 std::make_unique<Core::Platform::LocaleDeviceLanguage>());
}

std::string CorrectRightToLeft(std::string text, const RightToLeftCorrection&) {
    // The text renderer shapes and orders bidirectional text itself (Unicode bidi and Arabic
    // joining), so a right-to-left text stays in its logical order here: reversing or joining
    // it beforehand would make the renderer turn it around a second time.
    return text;
}

}  // namespace Tintora::Localisation
