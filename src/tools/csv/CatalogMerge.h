#pragma once
// Merging converted catalogue records into an existing catalogue. The existing records keep
// their order and every field the sheet does not carry (Complexity, Tags, ...); a new ID is
// appended. With `contentUpdate`, a record whose ID exists overwrites the six sheet fields of
// the first record with that ID and, when one of them differed, logs a warning that lists all six
// (the changed ones as "NEW <field>: <new>(old <old>) "). Without it every record is appended,
// a repeated ID too.

#include <string>
#include <vector>

#include "content/catalog/ContentInfo.h"

namespace Tintora::Tools::Csv {

struct MergeResult {
    std::vector<ContentApp::ContentInfo> records;
    // The warning of each record that changed, as it was logged.
    std::vector<std::string> differences;
};

MergeResult MergeContent(const std::vector<ContentApp::ContentInfo>& existing,
                         const std::vector<ContentApp::ContentInfo>& added, bool contentUpdate);

}  // namespace Tintora::Tools::Csv
