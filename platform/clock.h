// Frame time, scaled and real time, and the fixed physics step.
#pragma once

namespace platform {

struct Clock {
    long frame = 0;      // frames completed since the engine started
    double time = 0;     // scaled seconds at the start of this frame
    double realTime = 0; // unscaled seconds since the engine started
    float delta = 0;     // scaled duration of this frame
    float realDelta = 0; // unscaled duration of this frame
    float scale = 1;     // time scale
    float fixedDelta = 0.02f;
    float smoothDelta = 1.0f / 60.0f;
    double fixedTime = 0; // scaled time of the last physics step
    bool inPhysicsStep = false;
};

// Static reads for game code; they read the current engine's clock.
struct Time {
    static float delta();
    static float realDelta();
    static float time();
    static float realTime();
    static float scale();
    static void setScale(float s);
    static float fixedDelta();
    static float smoothDelta();
    static long frame();
};

} // namespace platform
