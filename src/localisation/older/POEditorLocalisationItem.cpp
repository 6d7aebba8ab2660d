/*
 * Keeps a label's text equal to its term's translation with the parameters filled in. Awake finds
 * the manager and the label and subscribes to language changes; from then on a change of language
 * or of a parameter runs UpdateText, which builds the text anew. A changed term shows only at the
 * next UpdateText.
 */
#include "localisation/older/POEditorLocalisationItem.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "localisation/older/POEditorLocalisationManager.h"

namespace Tintora::Localisation {

std::string POEditorLocalisationItem::ParameterPlaceholder(const std::string& name) { return "\\{[" + name + "]}\\"; }

void POEditorLocalisationItem::Awake() {
    _manager = Core::ServiceLocator::Get<POEditorLocalisationManager>();
    if (_manager) _languageSubscription = _manager->OnLanguageChangedEvent().Subscribe([this] { UpdateText(); });
    _universalText = GetComponent<UI::UniversalText>();
    // Parameters set before Awake are dropped here.
    _parameters.clear();
    UpdateText();
}

void POEditorLocalisationItem::OnDestroy() {
    if (_manager && _languageSubscription != 0) _manager->OnLanguageChangedEvent().Unsubscribe(_languageSubscription);
    _languageSubscription = 0;
}

void POEditorLocalisationItem::SetTerm(std::string term, bool noPreview) {
    mTerm = std::move(term);
    _noPreview = noPreview;
}

void POEditorLocalisationItem::SetParameter(const std::string& key, std::string value) {
    _parameters[key] = std::move(value);
    UpdateText();
}

void POEditorLocalisationItem::UpdateText() {
    if (!_manager) return;
    // Starting from the translation each time brings the placeholders back, so a parameter can
    // change again. Replacement runs in name order, and a missing translation gives an empty
    // label.
    std::string text = _manager->GetTranslation(mTerm).value_or(std::string());
    for (const auto& [name, value] : _parameters) ReplaceAll(text, ParameterPlaceholder(name), value);
    if (UI::UniversalText* label = _universalText.Get()) label->SetText(text);
}

void POEditorLocalisationItem::PreviewInEditor() {
    if (_noPreview || mTerm.empty()) return;
    UI::UniversalText* label = _universalText ? _universalText.Get() : GetComponent<UI::UniversalText>();
    if (!label) return;
    label->SetText(POEditorLocalisationManager::GetTranslationFromEditor(mTerm).value_or(mTerm));
}

}  // namespace Tintora::Localisation
