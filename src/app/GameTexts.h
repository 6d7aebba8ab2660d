#pragma once
// The game's English texts by key, held by the dictionary localisation service until the
// localisation subsystem reads them from its own files.

namespace Tintora::Localisation {
class FakeLocalisationManager;
}

namespace Tintora::App {

void AddEnglishTexts(Localisation::FakeLocalisationManager& localisation);

}  // namespace Tintora::App
