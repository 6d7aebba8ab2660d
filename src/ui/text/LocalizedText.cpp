/*
 * Translates a term key and writes the result, with its font, to the label beside it. Awake, a
 * language change, a parameter change and outside callers all end in SetKey, which either applies
 * the key or, while the localisation service is still loading, stores it as pending and starts a
 * polling routine. That routine calls SetKey again once the service is ready. A label without a
 * key still has its font follow the language.
 */
#include "ui/text/LocalizedText.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "ui/text/LocalizedTextParams.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {
namespace {
constexpr const char* RetryRoutineName = "LocalizedText.SetKey";

// The upper case of the letters of ASCII, Latin-1 and basic Cyrillic (the game's languages);
// other characters stay as they are.
char32_t UpperLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // U+00F7 is the division sign, not a letter. U+00FF is left out because its capital lies
    // outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // These letters sit 0x50 above their capitals, not 0x20: U+0451 becomes U+0401, while U+0430
    // above becomes U+0410.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

std::string ToUpperText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own: DecodeUtf8At moves i past the character it reads.
    for (size_t i = 0; i < text.size();) Engine::AppendUtf8(UpperLetter(Engine::DecodeUtf8At(text, i)), out);
    return out;
}
}  // namespace

void LocalizedText::Awake() {
    if (!_isInited) Init();
}

void LocalizedText::OnEnable() {
    if (!_pendingKey.empty()) StartRetry();
}

void LocalizedText::Init() {
    // Set first, because SetKey below calls Init whenever the flag is still false and the two
    // would recurse.
    _isInited = true;
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    _universalText = GetComponent<UniversalText>();
    _localizedTextParams = GetComponent<LocalizedTextParams>();
    if (auto* manager = _localisationManager.Get()) {
        _languageSubscription = manager->CurrentLanguageChanged().Subscribe([this] { OnLanguageChanged(); });
    }
    if (mTerm.empty()) {
        SetLocalisedFont();
    } else {
        SetKey(mTerm);
    }
}

void LocalizedText::OnDestroy() {
    if (auto* manager = _localisationManager.Get(); manager && _languageSubscription != 0) {
        manager->CurrentLanguageChanged().Unsubscribe(_languageSubscription);
    }
    _languageSubscription = 0;
}

void LocalizedText::OnLanguageChanged() {
    if (mTerm.empty()) {
        SetLocalisedFont();
    } else {
        SetKey(mTerm);
    }
}

void LocalizedText::SetKey(const std::string& key) {
    if (!_isInited) {
        // Init applies mTerm; the key asked for wins.
        if (!key.empty()) mTerm = key;
        Init();
        return;
    }
    UniversalText* label = _universalText.Get();
    if (!label) return;
    Localisation::ILocalisationManager* manager = _localisationManager.Get();
    if (!manager) {
        // Nothing would ever translate it: the template's text stays.
        if (!key.empty()) mTerm = key;
        Engine::Log::Warning("LocalizedText: no localisation service to translate '" + key + "' on " +
                                 GameObject().Name(),
                             this);
        return;
    }
    if (!manager->IsLoaded()) {
        _pendingKey = key;
        StartRetry();
        return;
    }
    // An applied key replaces any that was waiting; left in place, the old one would be tried
    // again at the next OnEnable.
    _pendingKey.clear();
    StopRoutine(RetryRoutineName);
    if (!key.empty()) {
        mTerm = key;
        std::string text = manager->GetTranslation(key);
        if (LocalizedTextParams* params = _localizedTextParams.Get()) {
            text = Localisation::ApplyLocalisationParameters(std::move(text), params->ToMap());
        }
        // Runs after the parameters are filled in, so placeholders are matched in their own case
        // and the values are raised too: "Hi {[NAME]}" with Bob becomes "HI BOB".
        if (PrimaryTermModifier == TermModification::ToUpper) text = ToUpperText(text);
        label->SetText(text);
    }
    SetLocalisedFont();
}

// Stopping the earlier routine keeps at most one retry per label. On a disabled label the key just
// stays pending until OnEnable.
void LocalizedText::StartRetry() {
    StopRoutine(RetryRoutineName);
    if (IsActiveAndEnabled()) StartRoutine(RetryRoutineName, RetryWhenLoaded());
}

Engine::Routine LocalizedText::RetryWhenLoaded() {
    while (true) {
        co_await Engine::WaitForRealSeconds{RetrySeconds};
        Localisation::ILocalisationManager* manager = _localisationManager.Get();
        // A service that has gone away ends the wait as well; SetKey then logs the warning and
        // leaves the text alone.
        if (!manager || manager->IsLoaded()) break;
    }
    // A copy is needed: SetKey takes its key by reference, and the member is emptied before the
    // call.
    const std::string key = _pendingKey;
    _pendingKey.clear();
    SetKey(key);
}

// The two tables are matched by index: a default font found at index 1 is replaced by entry 1 of
// the language's table. A font not listed, or listed beyond the end of that table, stays the
// default.
void LocalizedText::SetLocalisedFont() {
    Localisation::ILocalisationManager* manager = _localisationManager.Get();
    UniversalText* label = _universalText.Get();
    if (!manager || !label) return;
    const std::optional<Localisation::Language> current = manager->GetCurrentLanguage();
    const Localisation::LocalisationLanguageData* language =
        current ? manager->getLocalisationLanguageData(current->name) : nullptr;
    const std::vector<std::string>* fonts = manager->GetLocalisedFontsTable();
    if (!language || !fonts || fonts->empty()) return;
    // The search must start from the default font; after an earlier language change the label may
    // carry a replacement that the table doesn't list.
    label->ResetFontsToDefault();
    Engine::UI::Text* text = label->GetTextUI();
    if (!text) return;
    const std::vector<std::string>& replacements = language->localisedFontsReplacingTable;
    for (size_t i = 0; i < fonts->size() && i < replacements.size(); ++i) {
        if ((*fonts)[i] == text->Font()) {
            text->SetFont(replacements[i]);
            return;
        }
    }
}

}  // namespace Tintora::UI
