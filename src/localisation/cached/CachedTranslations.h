#pragma once
// The whole translation table: one grid with a row per language and a column per term key, and
// the two maps that turn a language code into a row and a key into a column. It is the result of
// a download, the copy shipped with the game and the copy kept on the device; both copies have
// one JSON form (ToJson / FromJson).
//
// The cells are one block of texts, row by row; an empty cell means no text. A lookup costs two
// map lookups and one cell read.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "engine/OperationResult.h"
#include "localisation/api/TranslationRecords.h"

namespace Tintora::Localisation {

class CachedTranslations final {
public:
    // A missing text is this mark followed by the key.
    static constexpr std::string_view MissingTextMark = "!";

    CachedTranslations() = default;
    // One row per language, in list order; the terms stay absent until the first AddLanguage.
    explicit CachedTranslations(std::vector<Language> languages);

    // Takes one language's terms answer as that language's row. The first answer fixes the
    // columns; a failure (a key the columns lack, a first answer naming a key twice, a code that
    // has no row) leaves the grid unchanged.
    Engine::OperationResult AddLanguage(std::string_view languageCode, const std::vector<TermsData>& terms);
    // Rebuilds both maps from the languages and terms; fails on a repeated code or key.
    Engine::OperationResult Restore();
    bool IsValid() const;
    // The cell's text, or "!" followed by the key when the code has no row, the key no column or
    // the cell no text.
    std::string GetTranslation(std::string_view currentLanguageCode, std::string_view key) const;
    // The cell's text; none when there is no text.
    std::optional<std::string_view> FindTranslation(std::string_view languageCode, std::string_view key) const;

    const std::vector<Language>& Languages() const { return _languages; }
    // Empty when never filled.
    const std::vector<std::string>& Terms() const;
    bool HasTerms() const { return _terms.has_value(); }
    bool HasContents() const { return _contents.has_value(); }

    // The JSON form: {"Languages":[{"name","code"}...],"Contents":[[text|null...]...]|null,
    // "Terms":[text...]|null}, compact, every character outside ASCII as a \u escape.
    std::string ToJson() const;
    // Reads the JSON form (UTF-8) and rebuilds the maps. Fails on text that is not JSON, on
    // members of the wrong kind, on rows of different lengths or not matching the languages and
    // terms, and on repeated codes or keys.
    static Engine::OperationResult FromJson(std::string_view json, CachedTranslations& grid);

    static std::string MissingText(std::string_view key);

private:
    std::optional<size_t> RowOf(std::string_view code) const;
    std::optional<size_t> ColumnOf(std::string_view key) const;
    Engine::OperationResult TakeFirstTerms(const std::vector<TermsData>& terms);
    std::string& Cell(size_t row, size_t column) { return (*_contents)[row * _terms->size() + column]; }
    const std::string& Cell(size_t row, size_t column) const { return (*_contents)[row * _terms->size() + column]; }

    std::vector<Language> _languages;
    // Row by row, one cell per term; absent until the first answer.
    std::optional<std::vector<std::string>> _contents;
    std::optional<std::vector<std::string>> _terms;
    std::map<std::string, size_t, std::less<>> _languageNumbers;
    std::map<std::string, size_t, std::less<>> _termNumbers;
};

}  // namespace Tintora::Localisation
