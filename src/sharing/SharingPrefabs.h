#pragma once
// The templates of the sharing subsystem: the video maker of a picture's replay at
// Coloring::VideoMakerAddress (a VideoMaker holding its screenshot camera, switched off until it
// records).

namespace Engine {
class Prefabs;
}

namespace Tintora::Sharing {

void RegisterSharingPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Sharing
