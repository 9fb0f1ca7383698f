/*
 * Goes through the children of level with a routine that restarts itself; childnum is the next one
 * to lay and childcount is read once at creation, so ten children give nine laid sticks.
 */
#include "games/popping/match_figure/match_move.h"

#include "games/popping/match_figure/lay_stick.h"
#include "platform/fields.h"

namespace games {

void MatchMove::onCreate() {
    childcount = level->childCount();
}

void MatchMove::onStart() {
    startRoutine("PathMov");
}

platform::Routine MatchMove::PathMov() {
    if (childnum >= childcount - 1) co_return; // the last child is not a stick
    co_await platform::seconds(0.1f);
    layStick(*match, level->child(childnum));
    ++childnum;
    startRoutine("PathMov");
}

void MatchMove::describe(platform::Describe<MatchMove>& d) {
    d.field("level", &MatchMove::level)
        .field("match", &MatchMove::match)
        .routine("PathMov", &MatchMove::PathMov);
}

} // namespace games
