#pragma once
// LocalizedText: puts the translation of a term key on the UniversalText of its object, with
// named parameters filled in (LocalizedTextParams), optionally upper-cased, in the current
// language's font, and applies all of that again when the language changes.
//
// A key set before the localisation service has loaded is applied once it has: the label tries
// again every RetrySeconds of real time (popups may stop game time meanwhile).

#include <string>
#include <string_view>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/text/LocalizedTextParams.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {

enum class TermModification { DontModify = 0, ToUpper = 1, ToLower = 2, ToUpperFirst = 3, ToTitle = 4 };

class LocalizedText : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(LocalizedText, Core::LocatorMarks, TINTORA_INJECT(_localisationManager))
public:
    static constexpr double RetrySeconds = 0.1;

    // The term key; set on the template or by SetKey.
    std::string mTerm;
    // Only ToUpper changes the text.
    TermModification PrimaryTermModifier = TermModification::DontModify;

    const std::string& Term() const { return mTerm; }
    void SetKey(const std::string& key);
    void SetTerm(const std::string& key) { SetKey(key); }
    // Applies mTerm again.
    void UpdateText() { SetKey(mTerm); }
    // True once the label has awoken (or been given a key by SetKey).
    bool IsInited() const { return _isInited; }

    void Awake() override;
    // A key still waiting for the service is tried again (routines stop while disabled).
    void OnEnable() override;
    void OnDestroy() override;

protected:
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;

private:
    void Init();
    void SetLocalisedFont();
    void OnLanguageChanged();
    void StartRetry();
    Engine::Routine RetryWhenLoaded();

    Engine::Ref<UniversalText> _universalText;
    Engine::Ref<LocalizedTextParams> _localizedTextParams;
    std::string _pendingKey;
    Engine::SubscriptionId _languageSubscription = 0;
    bool _isInited = false;
};

}  // namespace Tintora::UI
