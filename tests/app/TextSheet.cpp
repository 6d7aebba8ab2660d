#include "TextSheet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "core/utils/CsvTable.h"

namespace AppTests {
namespace {

namespace fs = std::filesystem;

// The arguments of the call whose "(" is at `open`, split at its top-level commas and trimmed;
// string and character literals and nested brackets are stepped over.
std::vector<std::string_view> CallArguments(std::string_view code, size_t open) {
    std::vector<std::string_view> arguments;
    int depth = 0;
    size_t start = open + 1;
    const auto push = [&](size_t end) {
        std::string_view argument = code.substr(start, end - start);
        while (!argument.empty() && std::isspace(static_cast<unsigned char>(argument.front()))) argument.remove_prefix(1);
        while (!argument.empty() && std::isspace(static_cast<unsigned char>(argument.back()))) argument.remove_suffix(1);
        arguments.push_back(argument);
    };
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            for (++i; i < code.size() && code[i] != c; ++i) {
                if (code[i] == '\\') ++i;
            }
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) {
                push(i);
                return arguments;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            push(i);
            start = i + 1;
        }
    }
    return {};
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int LineAt(std::string_view code, size_t at) {
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Where a lookup takes its key: the argument's position (-1: the last one).
struct Lookup {
    std::string_view name;
    int argument;
};
constexpr Lookup Lookups[] = {
    {"SetKey", 0},         {"SetTerm", 0},        {"Translated", 0},    {"TranslatedOrKey", 0}, {"TranslationOf", 0},
    {"GetTranslation", 0}, {"Translate", 0},      {"Localised", -1},    {"LocalisedLabel", 1},
};

// The term field of the localised label, set to a key.
constexpr std::string_view TermField = "mTerm";

struct SourceFile {
    std::string where;
    std::string code;
};

// The localisation back ends look texts up by whatever key or language code they are given;
// their calls name no term of the game.
bool IsLocalisationBackEnd(const fs::path& relative) {
    return relative.begin() != relative.end() && *relative.begin() == "localisation";
}

std::vector<SourceFile> ReadSources(const fs::path& folder) {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        if (IsLocalisationBackEnd(fs::relative(path, folder))) continue;
        std::ifstream in(path, std::ios::binary);
        files.push_back({fs::relative(path, folder).string(), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return files;
}

// The string literal starting at `at` (its opening quote), without escapes; none when it holds
// a backslash or does not close.
std::optional<std::string_view> PlainLiteralAt(std::string_view code, size_t at) {
    if (at >= code.size() || code[at] != '"') return std::nullopt;
    const size_t close = code.find_first_of("\"\\\n", at + 1);
    if (close == std::string_view::npos || code[close] != '"' || close == at + 1) return std::nullopt;
    return code.substr(at + 1, close - at - 1);
}

bool IsNamedConstant(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front()));
}

// Every named constant of the sources (a const or constexpr whose name starts with a capital)
// given a plain string: name -> values. Locals and members are left out: their names are too
// common to say which string they hold where they are used.
std::map<std::string, std::set<std::string>> StringConstants(const std::vector<SourceFile>& files) {
    std::map<std::string, std::set<std::string>> constants;
    for (const SourceFile& file : files) {
        const std::string_view code = file.code;
        for (size_t eq = code.find('='); eq != std::string_view::npos; eq = code.find('=', eq + 1)) {
            const size_t value = code.find_first_not_of(" \t\n", eq + 1);
            const std::optional<std::string_view> literal = PlainLiteralAt(code, value == std::string_view::npos ? code.size() : value);
            if (!literal) continue;
            size_t nameEnd = code.find_last_not_of(" \t\n", eq - 1);
            if (nameEnd == std::string_view::npos) continue;
            size_t nameStart = nameEnd + 1;
            while (nameStart > 0 && IsIdentifierChar(code[nameStart - 1])) --nameStart;
            const std::string_view name = code.substr(nameStart, nameEnd + 1 - nameStart);
            const size_t statement = code.find_last_of(";{}", nameStart);
            const std::string_view declaration =
                code.substr(statement == std::string_view::npos ? 0 : statement + 1, nameStart - (statement == std::string_view::npos ? 0 : statement + 1));
            if (IsNamedConstant(name) && declaration.find("const") != std::string_view::npos) {
                constants[std::string(name)].insert(std::string(*literal));
            }
        }
    }
    return constants;
}

// The keys one argument names: a plain string literal, or the values of the constant it names
// (qualified or not).
std::vector<std::string> KeysOfArgument(std::string_view argument, const std::map<std::string, std::set<std::string>>& constants) {
    if (const std::optional<std::string_view> literal = PlainLiteralAt(argument, 0)) {
        if (literal->size() + 2 == argument.size()) return {std::string(*literal)};
        return {};
    }
    const size_t scope = argument.rfind("::");
    const std::string_view name = scope == std::string_view::npos ? argument : argument.substr(scope + 2);
    if (!std::all_of(argument.begin(), argument.end(), [](char c) { return IsIdentifierChar(c) || c == ':'; })) return {};
    const auto found = constants.find(std::string(name));
    if (found == constants.end()) return {};
    return {found->second.begin(), found->second.end()};
}

}  // namespace

// The game's own reader, so that the tests read the sheet exactly as the build tool does.
TextSheet ParseCsv(std::string_view text) {
    TextSheet sheet;
    auto read = Tintora::Core::Utils::ReadCsv(text);
    if (const auto* error = std::get_if<Tintora::Core::Utils::CsvError>(&read)) {
        sheet.error = "line " + std::to_string(error->line) + ": " + error->message;
        return sheet;
    }
    for (Tintora::Core::Utils::CsvRow& row : std::get<std::vector<Tintora::Core::Utils::CsvRow>>(read)) {
        sheet.rows.push_back({row.line, std::move(row.fields)});
    }
    return sheet;
}

TextSheet ReadTextSheet(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, path.string() + " can't be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseCsv(text.str());
}

std::multiset<std::string> PlaceholdersOf(std::string_view text) {
    std::multiset<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
            found.insert(std::string(text.substr(i)));
            break;
        }
        found.insert(std::string(text.substr(i, close - i + 1)));
        i = close;
    }
    return found;
}

std::vector<KeyUse> TermKeysInCode(const fs::path& sourceFolder) {
    const std::vector<SourceFile> files = ReadSources(sourceFolder);
    const auto constants = StringConstants(files);
    std::vector<KeyUse> uses;
    for (const SourceFile& file : files) {
        const std::string_view code = file.code;
        for (const Lookup& lookup : Lookups) {
            for (size_t at = code.find(lookup.name); at != std::string_view::npos; at = code.find(lookup.name, at + 1)) {
                const size_t open = at + lookup.name.size();
                if ((at > 0 && IsIdentifierChar(code[at - 1])) || open >= code.size() || code[open] != '(') continue;
                const std::vector<std::string_view> arguments = CallArguments(code, open);
                if (arguments.empty()) continue;
                const size_t index = lookup.argument < 0 ? arguments.size() - 1 : static_cast<size_t>(lookup.argument);
                if (index >= arguments.size()) continue;
                for (std::string& key : KeysOfArgument(arguments[index], constants)) {
                    uses.push_back({std::move(key), file.where + ":" + std::to_string(LineAt(code, at))});
                }
            }
        }
        for (size_t at = code.find(TermField); at != std::string_view::npos; at = code.find(TermField, at + 1)) {
            const size_t value = code.find_first_not_of(" \t=", at + TermField.size());
            if (code.substr(at + TermField.size(), value - at - TermField.size()).find('=') == std::string_view::npos) continue;
            if (const std::optional<std::string_view> literal = PlainLiteralAt(code, value)) {
                uses.push_back({std::string(*literal), file.where + ":" + std::to_string(LineAt(code, at))});
            }
        }
    }
    return uses;
}

}  // namespace AppTests
