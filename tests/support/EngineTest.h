#pragma once

#include "engine/All.h"
#include "engine/Engine.h"
#include "tools/drive/SteppedHost.h"

#include <gtest/gtest.h>

// An engine on a stepped clock, with the baked assets and an empty scene on stage.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const SteppedHost::Options& options = {}) : stepped(options)
    {
        engine::director().replaceScene(stage);
        running.update();
    }

    void step(double seconds)
    {
        for (long frames = std::max(1L, std::lround(seconds * 60)); frames > 0; --frames) {
            stepped.stepFrame();
            running.update();
        }
    }

    SteppedHost stepped;
    engine::Engine running{stepped};
    engine::Scene* stage = engine::Scene::create();
};
