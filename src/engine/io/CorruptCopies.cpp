#include "engine/io/CorruptCopies.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "engine/io/Files.h"
#include "engine/time/DateTime.h"

namespace Engine::CorruptCopies {
namespace {

constexpr std::string_view StampPattern = "yyyyMMdd-HHmmss";
constexpr size_t StampDateDigits = 8;
constexpr size_t StampLength = 15;  // 8 digits, '-', 6 digits
constexpr char CounterMark = '-';

std::string CopyPrefix(const std::filesystem::path& file) {
    return file.filename().string() + std::string(Files::CorruptSuffix) + ".";
}

// Any entry at all, a dangling link included: a rename onto it would replace it.
bool IsTaken(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Copy {
    std::string stamp;
    uint64_t counter = 1;  // a name without a counter is the first of its second
    std::filesystem::path path;

    bool operator<(const Copy& other) const {
        return std::tie(stamp, counter) < std::tie(other.stamp, other.counter);
    }
};

// The copy a name stands for; nothing for a name this code does not give.
std::optional<Copy> ParseCopy(const std::filesystem::path& path, std::string_view prefix) {
    const std::string name = path.filename().string();
    if (!name.starts_with(prefix)) return std::nullopt;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.size() < StampLength) return std::nullopt;
    const std::string_view stamp = rest.substr(0, StampLength);
    if (!IsDigits(stamp.substr(0, StampDateDigits)) || stamp[StampDateDigits] != '-' ||
        !IsDigits(stamp.substr(StampDateDigits + 1))) {
        return std::nullopt;
    }
    Copy copy{std::string(stamp), 1, path};
    rest.remove_prefix(StampLength);
    if (rest.empty()) return copy;
    if (rest.front() != CounterMark || !IsDigits(rest.substr(1))) return std::nullopt;
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), copy.counter);
    if (error != std::errc{} || end != rest.data() + rest.size()) return std::nullopt;
    return copy;
}

// The file's corrupt copies in its folder, in no order; none when the folder can't be listed
// (logged by Files).
std::vector<Copy> CopiesOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const FileRead<std::vector<std::filesystem::path>> listed = Files::ListFiles(folder);
    const std::string prefix = CopyPrefix(file);
    std::vector<Copy> copies;
    for (const std::filesystem::path& entry : listed.value) {
        if (std::optional<Copy> copy = ParseCopy(entry, prefix)) copies.push_back(std::move(*copy));
    }
    return copies;
}

}  // namespace

std::filesystem::path NewCopyPath(const std::filesystem::path& file) {
    const std::string stamp = DateTime::UtcNow().ToString(StampPattern, CultureInfo::Invariant());
    // After the highest counter of this second, never in a gap that removing old copies left:
    // names must keep sorting by age.
    uint64_t counter = 0;
    for (const Copy& copy : CopiesOf(file)) {
        if (copy.stamp == stamp) counter = std::max(counter, copy.counter);
    }
    std::filesystem::path base = file;
    base += std::string(Files::CorruptSuffix) + "." + stamp;
    for (++counter;; ++counter) {
        std::filesystem::path candidate = base;
        if (counter > 1) candidate += CounterMark + std::to_string(counter);
        if (!IsTaken(candidate)) return candidate;
    }
}

void RemoveOldCopies(const std::filesystem::path& file, const std::filesystem::path& newest) {
    std::vector<Copy> copies = CopiesOf(file);
    std::erase_if(copies, [&](const Copy& copy) { return copy.path.filename() == newest.filename(); });
    const size_t othersKept = Files::KeptCorruptCopies - 1;
    if (copies.size() <= othersKept) return;
    std::sort(copies.begin(), copies.end());
    const size_t removed = copies.size() - othersKept;
    for (size_t i = 0; i < removed; ++i) Files::DeleteFile(copies[i].path);  // a failure is logged by Files
}

}  // namespace Engine::CorruptCopies
