#pragma once
// 64-bit keys and values kept in memory and in one text file, one "key value" line per entry, both
// in decimal. The file is read when the store is made; every Put and Clear rewrites it whole
// (atomically). A line that is not two decimal 64-bit numbers is skipped with a warning, so a
// damaged file costs only its bad lines. Every operation holds one lock per run, shared by all
// stores of this kind.

#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/io/FileResult.h"

namespace Tintora::TintoraDL {

class SimpleDataStore final {
public:
    explicit SimpleDataStore(std::filesystem::path file);

    Engine::FileResult Put(int64_t key, int64_t value);
    int64_t GetOrDefault(int64_t key, int64_t fallback) const;
    Engine::FileResult Clear();

    size_t Count() const;
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    Engine::FileResult Write() const;

    std::filesystem::path _file;
    std::map<int64_t, int64_t> _entries;
};

}  // namespace Tintora::TintoraDL
