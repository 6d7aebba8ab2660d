#pragma once
// Shared by the core tests: each test is a run of its own, so the locator, the loader's and the
// entry point's run flags, the events manager, the screen utility, the auto-rotation detector,
// the touch lock, the platform bridges' events, the stored frustum size, the last tag search
// and the shared object pool start empty.

#include <gtest/gtest.h>

#include "core/screen/AndroidDetectAutoRotation.h"
#include "core/events/EventsManager.h"
#include "core/loading/Loader.h"
#include "core/loading/ProjectEntryPoint.h"
#include "core/scheduling/SchedulerHelper.h"
#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "platform/ActivityLifecycleCallbacks.h"
#include "platform/FacebookUtils.h"
#include "platform/PermissionProvider.h"
#include "core/utils/CameraExtensions.h"
#include "core/utils/ObjectPool.h"
#include "core/utils/SmallComponents.h"

namespace CoreTests {

inline void StartNewRun() {
    Tintora::Core::ServiceLocator::ResetForNewRun();
    Tintora::Loading::Loader::ResetForNewRun();
    Tintora::Loading::ProjectEntryPoint::ResetForNewRun();
    Tintora::Core::EventsManager::Instance().UnSubscribeAll();
    Tintora::Core::ScreenUtility::ResetForNewRun();
    Tintora::Core::SchedulerHelper::ResetForNewRun();
    Tintora::Core::AndroidDetectAutoRotation::ResetForNewRun();
    Tintora::Core::UITouchBlockerHandler::ResetForNewRun();
    Tintora::Core::Platform::PermissionProvider::ResetForNewRun();
    Tintora::Core::Platform::ActivityLifecycleCallbacks::ResetForNewRun();
    Tintora::Core::Platform::FacebookUtils::ResetForNewRun();
    Tintora::Core::Utils::ResetCameraExtensionsForNewRun();
    Tintora::Core::Utils::TagChildsFinder::ResetForNewRun();
    Tintora::Core::Utils::ObjectPool::ResetForNewRun();
}

class CoreTest : public ::testing::Test {
protected:
    CoreTest() { StartNewRun(); }
    ~CoreTest() override { StartNewRun(); }
};

}  // namespace CoreTests
