// Every scene of the real build and every stored template loads without a fault.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/builtins.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#if __has_include("app/components.h")
#include "app/components.h"
#define MINIGAMES_HAVE_ALL_COMPONENTS 1
#endif

namespace {

// Every type the program registers: the scenes name the shell's and the games' too.
void registerEverything() {
#ifdef MINIGAMES_HAVE_ALL_COMPONENTS
    app::registerAllComponents();
#else
    platform::registerPlatformComponents();
#endif
}

TEST(BuildScenes, EverySceneAndTemplateLoadsWithoutFaults) {
    registerEverything();
    platform::Engine engine;
    platform::SceneLibrary library(MINIGAMES_SCENES_DIR);
    EXPECT_THAT(library.checkAll(), ::testing::IsEmpty());
}

} // namespace
