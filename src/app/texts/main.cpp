// tintora-texts: the build step that turns the game's texts sheet (CSV) into the shipped
// translation grid, the text asset "PoEditor/Translations" of the build's asset folder.
//   tintora-texts <sheet.csv> <output.json>
// A malformed sheet fails the build with "<sheet>:<line>: <what is wrong>".

#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "localisation/sheet/TextsSheet.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::RunContext run;
    if (argc != 3) {
        std::fprintf(stderr, "usage: tintora-texts <sheet.csv> <output.json>\n");
        return 2;
    }
    const std::filesystem::path sheet = argv[1];
    const std::filesystem::path output = argv[2];
    const auto text = Engine::Files::ReadText(sheet);
    if (!text.ok) return Fail(sheet.string() + ": can't be read: " + text.error);
    auto read = Tintora::Localisation::ReadTextsSheet(text.value);
    if (const auto* error = std::get_if<Tintora::Core::Utils::CsvError>(&read)) {
        return Fail(sheet.string() + ":" + std::to_string(error->line) + ": " + error->message);
    }
    const auto& grid = std::get<Tintora::Localisation::CachedTranslations>(read);
    if (!grid.IsValid()) return Fail(sheet.string() + ":1: the sheet holds no texts");
    if (const auto made = Engine::Files::CreateDirectories(output.parent_path()); !made.ok) {
        return Fail(output.parent_path().string() + ": can't be made: " + made.error);
    }
    if (const auto written = Engine::Files::WriteTextAtomic(output, grid.ToJson()); !written.ok) {
        return Fail(output.string() + ": can't be written: " + written.error);
    }
    return 0;
}
