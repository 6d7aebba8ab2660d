#pragma once
// The preview of the last daily picture opened, shown by the daily banners: it finds the picture
// in the catalogue and loads its preview into an image while the image lives.

#include <string>

#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace Tintora::Ads {

class DailyPreview final {
public:
    // Finds the last daily picture opened and starts loading its preview into the image;
    // nothing without a catalogue or a daily picture.
    void Load(Engine::Ref<Engine::UI::RawImage> image);
    // Gives the shown preview back.
    void Release();

    // The picture shown; empty when there is none.
    const std::string& ContentID() const { return _contentID; }

private:
    static Engine::Task<void> Show(std::string contentID, Engine::Ref<Engine::UI::RawImage> image);

    std::string _contentID;
    Engine::Ref<Engine::UI::RawImage> _image;
};

}  // namespace Tintora::Ads
