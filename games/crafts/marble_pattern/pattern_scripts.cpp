/*
 * Makes controllers for six marble layouts out of rows of numbers, each handed to the shared
 * ReleaseController by a constructor. Five of the types add nothing but their registration;
 * Pattern_4 also replaces the gate slide and the answer to a pointer hit.
 */
#include "games/crafts/marble_pattern/pattern_scripts.h"

#include "platform/fields.h"

namespace games {

namespace {

//                                  board        M   gravity       rise        gate     ride
constexpr ReleaseRules kLayout1{"Pattern_1", 11, {0, 0, -70}, 18, 3, "Right", -11.89f, 9};
// Differs from layout 1 in two values: gravity -50 instead of -70, and ride 10 instead of 9.
constexpr ReleaseRules kLayout2{"Pattern_2", 11, {0, 0, -50}, 18, 3, "Right", -11.89f, 10};
constexpr ReleaseRules kLayout3{"Pattern_3", 13, {0, 0, -5}, 18.8f, 2, "Right", -11.89f, 6};
constexpr ReleaseRules kLayout4{"Pattern_4", 11, {0, 0, -40}, 19, 3, "Right", -11.89f, 6};
// The same row as layout 3 but for gravity, -90 against -5, so a change to their common values
// belongs in both.
constexpr ReleaseRules kLayout5{"Pattern_5", 13, {0, 0, -90}, 18.8f, 2, "Right", -11.89f, 6};
// The only row here whose gate value isn't -11.89.
constexpr ReleaseRules kLayout6{"Pattern_6", 13, {0, 0, -50}, 18.8f, 2, "Right", -13, 11};

} // namespace

// The rows are constants that last as long as the program, so the base can refer to them at any
// time.
PatternScript::PatternScript() : ReleaseController(kLayout1) {}
Pattern_2::Pattern_2() : ReleaseController(kLayout2) {}
PAttern_3::PAttern_3() : ReleaseController(kLayout3) {}
Pattern_4::Pattern_4() : ReleaseController(kLayout4) {}
PATTERN_5::PATTERN_5() : ReleaseController(kLayout5) {}
Pattern_6::Pattern_6() : ReleaseController(kLayout6) {}

void PatternScript::describe(platform::Describe<PatternScript>& d) {
    describeShared(d);
}
void Pattern_2::describe(platform::Describe<Pattern_2>& d) {
    describeShared(d);
}
void PAttern_3::describe(platform::Describe<PAttern_3>& d) {
    describeShared(d);
}
void PATTERN_5::describe(platform::Describe<PATTERN_5>& d) {
    describeShared(d);
}
void Pattern_6::describe(platform::Describe<Pattern_6>& d) {
    describeShared(d);
}

// Moves two gates taken from this type's own fields, so both have to be set in the scene.
void Pattern_4::slideGates() {
    slideApart(*Right, *left);
}

// Only writes a log line, and only for an object named Plane; a hit changes nothing in the game.
void Pattern_4::onPointerHit(SceneObject& hit) {
    if (hit.name == "Plane") platform::logLine("NOError");
}

void Pattern_4::describe(platform::Describe<Pattern_4>& d) {
    describeShared(d);
    d.field("Right", &Pattern_4::Right).field("left", &Pattern_4::left);
}

} // namespace games
