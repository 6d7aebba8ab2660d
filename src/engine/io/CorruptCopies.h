#pragma once
// The names of the copies Files keeps of corrupt files (see Files::MoveAsideCorrupt): one new
// name per copy, and the bound on how many of one file's copies stay.

#include <filesystem>

namespace Engine::CorruptCopies {

// A name beside the file that no entry has yet: "<name>.corrupt.<yyyyMMdd-HHmmss>" in UTC on
// the current clock (UTC so that names sort by age), with "-2", "-3", ... after the highest
// counter already used in that second.
std::filesystem::path NewCopyPath(const std::filesystem::path& file);

// Deletes the oldest corrupt copies of the file until Files::KeptCorruptCopies are left, by
// the time stamp and counter in their names; `newest` (the copy just made) is always kept.
// Entries whose names only look like copies are never touched.
void RemoveOldCopies(const std::filesystem::path& file, const std::filesystem::path& newest);

}  // namespace Engine::CorruptCopies
