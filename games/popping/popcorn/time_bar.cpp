/*
 * Runs two clocks side by side: onFrame takes the frame time off totalTime and rewrites the label,
 * while the Bar routine takes a fixed share off the fill once a second.
 */
#include "games/popping/popcorn/time_bar.h"

#include <cmath>
#include <cstdio>

#include "platform/fields.h"

namespace games {

namespace {

// To the nearest integer, halves to the even neighbour.
int roundHalfEven(float v) {
    float whole = std::floor(v);
    float fraction = v - whole;
    if (fraction > 0.5f) return static_cast<int>(whole) + 1;
    if (fraction < 0.5f) return static_cast<int>(whole);
    // An exact half: 2.5 gives 2 and 3.5 gives 4.
    int w = static_cast<int>(whole);
    return w % 2 == 0 ? w : w + 1;
}

} // namespace

void TimeBar::onStart() {
    startRoutine(Bar());
    // Taken once, while totalTime is still the full time: 60 s gives 1/60 a second. Bar waits a
    // second before its first read, so this is set by then.
    curentvalue = 1 / totalTime;
}

void TimeBar::onFrame() {
    if (!isTimerWork) return;
    totalTime -= platform::Time::delta();
    UpdateLevelTimer(totalTime);
}

void TimeBar::UpdateLevelTimer(float totalSeconds) {
    // A long frame may step past the last half second: the clock shows 00:00, never less.
    float s = totalSeconds < 0 ? 0 : totalSeconds;
    int minutes = static_cast<int>(std::floor(s / 60));
    int seconds = roundHalfEven(std::fmod(s, 60.0f));
    // Rounding can reach a full minute: 119.6 s splits into 1 and 59.6, which rounds to 60 and
    // must show as 02:00.
    if (seconds == 60) {
        ++minutes;
        seconds = 0;
    }
    // Already true at 0.5 s, which rounds to 0.
    if (minutes == 0 && seconds == 0) {
        isTimerWork = false;
        if (OnGameOver) OnGameOver();
    }
    char label[32];
    std::snprintf(label, sizeof label, "%02d:%02d", minutes, seconds);
    txtTimer->text = label;
}

platform::Routine TimeBar::Bar() {
    for (;;) {
        co_await platform::seconds(1);
        timerBar->setFillAmount(timerBar->fillAmount() - curentvalue);
    }
}

void TimeBar::describe(platform::Describe<TimeBar>& d) {
    d.field("totalTime", &TimeBar::totalTime)
        .field("txtTimer", &TimeBar::txtTimer)
        .field("timerBar", &TimeBar::timerBar)
        .op("UpdateLevelTimer", &TimeBar::UpdateLevelTimer);
}

} // namespace games
