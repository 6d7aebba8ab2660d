/*
 * Turns lists of service records into the config's terms and answers text lookups from them. Each
 * term holds two parallel lists, where the code at an index in language owns the text at the same
 * index in translation. TakeTermList leaves both lists empty, so a lookup finds text only after
 * MergeLanguageTerms has filled them; taking a term list again drops the merged texts.
 */
#include "localisation/older/POEditorTerms.h"

#include <algorithm>

#include "localisation/api/TranslationServiceApi.h"

namespace Tintora::Localisation {
namespace {

const Term* FirstTerm(const std::vector<Term>& terms, std::string_view key) {
    const auto found = std::ranges::find_if(terms, [&](const Term& term) { return term.term == key; });
    return found == terms.end() ? nullptr : &*found;
}

// The text of the code's first position; none without the code.
const std::string* TextOf(const Term& term, std::string_view code) {
    // The lists may differ in length, so the index found among the codes is checked against the
    // texts before use.
    const auto found = std::ranges::find(term.language, code);
    if (found == term.language.end()) return nullptr;
    const size_t position = static_cast<size_t>(found - term.language.begin());
    return position < term.translation.size() ? &term.translation[position] : nullptr;
}

std::string ContentOf(const TermsData& entry) { return entry.translation ? entry.translation->content : std::string(); }

}  // namespace

std::optional<std::string> FindTermText(const POEditorLocalisationConfig& config, std::string_view key) {
    const Term* term = FirstTerm(config.Terms, key);
    if (!term) return std::nullopt;
    // An empty text in the current language counts as missing and falls through to the default
    // language, whose text is returned even when empty.
    if (const std::string* text = TextOf(*term, config.AppLanguage); text && !text->empty()) return *text;
    if (const std::string* text = TextOf(*term, config.DefaultLanguage)) return *text;
    return std::nullopt;
}

void TakeLanguages(POEditorLocalisationConfig& config, const LanguageDataList& list) {
    config.Languages = TranslationServiceApi::LanguagesOf(list);
}

void TakeTermList(POEditorLocalisationConfig& config, const TermsDataList& list) {
    std::vector<Term> terms;
    terms.reserve(list.terms.size());
    for (const TermsData& entry : list.terms) terms.push_back({entry.term, {}, {}});
    config.Terms = std::move(terms);
}

void MergeLanguageTerms(POEditorLocalisationConfig& config, const std::string& code, const TermsDataList& list) {
    // The work is done on a copy, so the config changes only in the final move. Terms the answer
    // does not name keep their texts.
    std::vector<Term> merged = config.Terms;
    for (const TermsData& entry : list.terms) {
        const auto found = std::ranges::find_if(merged, [&](const Term& term) { return term.term == entry.term; });
        if (found == merged.end()) {
            merged.push_back({entry.term, {code}, {ContentOf(entry)}});
            continue;
        }
        // The index is taken before the resize; one equal to the number of codes means the term
        // lacks this code. With codes {en, de} and texts {"Hi"}, the resize gives {"Hi", ""}, and
        // merging "fr" then appends at index 2 in both lists.
        const auto position = std::ranges::find(found->language, code);
        const size_t index = static_cast<size_t>(position - found->language.begin());
        // The two lists stay parallel, also when an asset gave them of different lengths.
        found->translation.resize(found->language.size());
        if (index < found->language.size()) {
            found->translation[index] = ContentOf(entry);
        } else {
            found->language.push_back(code);
            found->translation.push_back(ContentOf(entry));
        }
    }
    config.Terms = std::move(merged);
}

}  // namespace Tintora::Localisation
