/*
 * Mirrors an ordered map to a text file. The constructor fills the map through Load, reads are
 * answered from memory, and changes go to memory first and then through Write. Load and Write take
 * no lock themselves: their callers already hold it, and locking the same std::mutex twice on one
 * thread is undefined.
 */
#include "analytics/events/SimpleDataStore.h"

#include <charconv>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "analytics/events/StoreLog.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"

namespace Tintora::TintoraDL {
namespace {

struct SimpleDataStoreRunState {
    std::mutex lock;
};

std::mutex& StoreLock() { return Engine::RunContext::Current().State<SimpleDataStoreRunState>().lock; }

std::optional<int64_t> ReadNumber(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters make the text invalid: "12" is read as 12, but "12a" stops at the "a"
    // and gives nothing, as does an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<std::pair<int64_t, int64_t>> ReadEntry(std::string_view line) {
    // Splits at the first blank: "7 3" gives 7 and 3. With two blanks the value would begin with a
    // blank, which std::from_chars does not skip, so the line is refused.
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> key = ReadNumber(line.substr(0, blank));
    const std::optional<int64_t> value = ReadNumber(line.substr(blank + 1));
    if (!key || !value) return std::nullopt;
    return std::pair{*key, *value};
}

}  // namespace

SimpleDataStore::SimpleDataStore(std::filesystem::path file) : _file(std::move(file)) {
    const std::lock_guard guard(StoreLock());
    Load();
}

void SimpleDataStore::Load() {
    if (!Engine::Files::Exists(_file)) return;
    const Engine::FileRead<std::string> text = Engine::Files::ReadText(_file);
    if (!text) return;
    std::string_view rest = text.value;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a line break ends the loop here. Without this case npos + 1 would
        // wrap to 0 and the same line would be read forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Lets a file with Windows line ends be read too; the leftover carriage return would
        // otherwise spoil the value.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (const auto entry = ReadEntry(line)) {
            // When a key occurs on several lines, the last one wins.
            _entries[entry->first] = entry->second;
        } else {
            StoreLog::Warning("Skipped unreadable line in " + _file.filename().string() + ": " +
                              Engine::SafePath::Printable(line));
        }
    }
}

Engine::FileResult SimpleDataStore::Put(int64_t key, int64_t value) {
    const std::lock_guard guard(StoreLock());
    // Memory changes before the file. If writing fails, the caller gets the error, yet the new
    // value stays readable and goes out with the next Write that succeeds.
    _entries[key] = value;
    return Write();
}

int64_t SimpleDataStore::GetOrDefault(int64_t key, int64_t fallback) const {
    const std::lock_guard guard(StoreLock());
    const auto found = _entries.find(key);
    return found == _entries.end() ? fallback : found->second;
}

Engine::FileResult SimpleDataStore::Clear() {
    const std::lock_guard guard(StoreLock());
    _entries.clear();
    return Write();
}

size_t SimpleDataStore::Count() const {
    const std::lock_guard guard(StoreLock());
    return _entries.size();
}

Engine::FileResult SimpleDataStore::Write() const {
    std::string text;
    for (const auto& [key, value] : _entries) text += std::to_string(key) + ' ' + std::to_string(value) + '\n';
    return Engine::Files::WriteTextAtomic(_file, text);
}

}  // namespace Tintora::TintoraDL
