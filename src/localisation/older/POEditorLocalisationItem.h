#pragma once
// A label whose text is the older manager's translation of its term, with named parameters put
// into the placeholders "\{[NAME]}\" (backslash, brace, bracket, the name, bracket, brace,
// backslash). It follows the manager's language changes. It needs a UniversalText on its object;
// without a bound manager it changes no text.

#include <map>
#include <string>

#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Localisation {

class POEditorLocalisationManager;

class POEditorLocalisationItem : public Engine::Component {
public:
    // The placeholder of a parameter in a text.
    static std::string ParameterPlaceholder(const std::string& name);

    const std::string& GetTerm() const { return mTerm; }
    // Sets the key and the no-preview mark; the text is not updated.
    void SetTerm(std::string term, bool noPreview);
    void SetParameter(const std::string& key, std::string value);
    void UpdateText();
    // The authoring tool's preview of the key: its text from the config asset, or the key itself;
    // nothing with the no-preview mark or without a key.
    void PreviewInEditor();

    void Awake() override;
    void OnDestroy() override;

    std::string mTerm;

private:
    bool _noPreview = false;
    POEditorLocalisationManager* _manager = nullptr;
    Engine::Ref<UI::UniversalText> _universalText;
    std::map<std::string, std::string> _parameters;
    Engine::SubscriptionId _languageSubscription = 0;
};

}  // namespace Tintora::Localisation
