/*
 * Folds new records one at a time into a copy of the existing list, building a report for each
 * record it updates. MergeField does both jobs for one field: it writes the report line and takes
 * the new value.
 */
#include "tools/csv/CatalogMerge.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Tintora::Tools::Csv {
namespace {

using ContentApp::ContentInfo;

std::string ValueText(bool value) { return Engine::NumberText::FromBool(value); }
std::string ValueText(int32_t value) { return std::to_string(value); }

// Appends the line of one field and notes whether it changed; then takes the new value.
template <class T>
void MergeField(const char* name, T& field, const T& value, std::string& report, bool& changed) {
    if (field == value) {
        report += std::string(name) + ": " + ValueText(value) + "\n";
        return;
    }
    // Written before the assignment, as it needs the old value: a day going from 3 to 5 gives "NEW
    // ClosedForDay: 5(old 3) ".
    report += "NEW " + std::string(name) + ": " + ValueText(value) + "(old " + ValueText(field) + ") \n";
    field = value;
    changed = true;
}

}  // namespace

MergeResult MergeContent(const std::vector<ContentInfo>& existing, const std::vector<ContentInfo>& added,
                         bool contentUpdate) {
    MergeResult result{existing, {}};
    for (const ContentInfo& record : added) {
        // The search covers the growing result, so a record appended earlier in this run is found
        // too: with contentUpdate, a second line for a new ID updates the first instead of adding
        // another.
        const auto found = std::find_if(result.records.begin(), result.records.end(),
                                        [&](const ContentInfo& held) { return held.ID == record.ID; });
        if (found == result.records.end() || !contentUpdate) {
            result.records.push_back(record);
            continue;
        }
        std::string report = "Content ID: " + record.ID + "\n";
        bool changed = false;
        MergeField("BlockedAd", found->BlockedAd, record.BlockedAd, report, changed);
        MergeField("BlockedPurchase", found->BlockedPurchase, record.BlockedPurchase, report, changed);
        MergeField("ClosedForDay", found->ClosedForDay, record.ClosedForDay, report, changed);
        MergeField("CurrencyCostTypeIndex", found->CurrencyCostTypeIndex, record.CurrencyCostTypeIndex, report, changed);
        MergeField("ContentTypeIndex", found->ContentTypeIndex, record.ContentTypeIndex, report, changed);
        MergeField("ContentRaretyIndex", found->ContentRaretyIndex, record.ContentRaretyIndex, report, changed);
        // A record equal in all six fields leaves no trace: its report is dropped.
        if (!changed) continue;
        Engine::Log::Warning(report);
        result.differences.push_back(std::move(report));
    }
    return result;
}

}  // namespace Tintora::Tools::Csv
