#include "app/GameTexts.h"

#include "core/standins/FakeLocalisationManager.h"

namespace Tintora::App {
namespace {

struct Text {
    const char* key;
    const char* english;
};

constexpr Text EnglishTexts[] = {
    {"OK", "OK"},
    {"Confirm", "Confirm"},
    {"Cancel", "Cancel"},
    {"Error", "Error"},
    {"home_subtitle", "Colour by number"},
    {"home_gallery_title", "Your gallery"},
    {"home_gallery_body", "Pictures you paint wait for you here."},
    {"home_start", "Start painting"},
    {"home_soon_title", "Coming soon"},
    {"home_soon_body", "New pictures are on their way. Check back after the next update!"},
};

}  // namespace

void AddEnglishTexts(Localisation::FakeLocalisationManager& localisation) {
    for (const Text& text : EnglishTexts) localisation.SetTranslation(text.key, text.english);
}

}  // namespace Tintora::App
