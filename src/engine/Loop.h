#pragma once
// The frame loop (see LoopServices.h) with the headers of all its services: for code that makes
// a loop, drives it and reaches many of its services. Code that needs one service includes
// LoopServices.h and that service's header instead.

#include "engine/ComponentLists.h"
#include "engine/FramePhases.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/TimedCalls.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureDecoder.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/web/WebService.h"
