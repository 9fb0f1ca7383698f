/*
 * A toy choice passes through the store and not through a field: the buttons write the key and
 * reload the active scene, and onStart turns the stored name into switched objects. Camera and
 * variant choices act on the objects in place with no reload, and nothing stores them, so they
 * last until the scene is loaded again. The variant operations share one body, showCopy; a row of
 * a constant table, picked by a template index, supplies what differs between the kinds.
 */
#include "games/toys/pop_it_choosers/customization_manager.h"

#include <utility>

#include "platform/fields.h"

namespace games {

using platform::Store;

namespace {

constexpr const char* kActivityKey = "activityname";
// An ordinary text that stands for no choice, which works as long as no object in Activit_List is
// itself named "null".
constexpr const char* kNoActivity = "null";

using Ref = Handle<SceneObject> CustomizationManager::*;

// A kind of toy as its variant operation sees it: the default it hides, the
// parent of its copies, and whether choosing a variant shows the back button
// (the last four leave it as it is).
struct CopyKind {
    const char* operation;
    // Member pointers and not handles, so the table can be a compile-time constant; selectCopy
    // applies them to its own object at the moment of the call.
    Ref shown;
    Ref copies;
    bool showsBack;
};

// A row's position is the K of its selectCopy: row 0 is selectCopy<0>, registered as
// select_red_copy. Name and K come from the same row, so rows can be reordered without mixing up
// the kinds.
constexpr CopyKind kCopyKinds[] = {
    {"select_red_copy", &CustomizationManager::red, &CustomizationManager::red_copies, true},
    {"select_blue_copy", &CustomizationManager::blue, &CustomizationManager::blue_copies, true},
    {"select_yellow_copy", &CustomizationManager::yellow, &CustomizationManager::yellow_copies, true},
    {"select_rabit_copy", &CustomizationManager::rabit, &CustomizationManager::rabit_copies, true},
    {"select_hand_copy", &CustomizationManager::hand, &CustomizationManager::hand_copies, true},
    {"select_foot_copy", &CustomizationManager::foot, &CustomizationManager::foot_copies, true},
    {"select_butterfly_copy", &CustomizationManager::butterfly, &CustomizationManager::butterfly_copies,
     true},
    {"select_flower_copy", &CustomizationManager::flower, &CustomizationManager::flower_copies, true},
    {"select_apple_copy", &CustomizationManager::apple, &CustomizationManager::apple_copies, true},
    {"select_mickymouse_copy", &CustomizationManager::mickymouse, &CustomizationManager::mickymouse_copies,
     false},
    {"select_multipop_copy", &CustomizationManager::multipop, &CustomizationManager::multipop_copies, false},
    {"select_lemon_copy", &CustomizationManager::lemon, &CustomizationManager::lemon_copies, false},
    {"select_heart_copy", &CustomizationManager::heart, &CustomizationManager::heart_copies, false},
};

// Taken from the table, so an added row is registered without a change elsewhere.
constexpr int kKindCount = static_cast<int>(std::size(kCopyKinds));

void reloadActiveScene() {
    platform::loadScene(platform::activeScene().name());
}

// The fold makes one op call per row, in table order. A plain loop could not do this, because K
// must be known at compile time.
template <int... K>
void describeCopies(platform::Describe<CustomizationManager>& d, std::integer_sequence<int, K...>) {
    (d.op(kCopyKinds[K].operation, &CustomizationManager::selectCopy<K>), ...);
}

} // namespace

// One index serves both lists, so color_List needs an entry for each toy in Activit_List. With
// "null" stored and no toy of that name, all toys and variant panels go off, the back button stays
// hidden, and pannel is not touched: it keeps the state the scene gave it.
void CustomizationManager::onStart() {
    FrontCamButton->setActive(true);
    // Hidden before the loop, since the loop only ever turns it on, at a match.
    backButton->setActive(false);
    std::string chosen = Store::getString(kActivityKey);
    for (std::size_t i = 0; i < Activit_List.size(); ++i) {
        SceneObject& toy = *Activit_List[i];
        if (toy.name == chosen) {
            backButton->setActive(true);
            toy.setActive(true);
            pannel->setActive(false);
            platform::logLine(chosen);
            color_List[i]->setActive(true);
        } else {
            color_List[i]->setActive(false);
            toy.setActive(false);
        }
    }
}

// The name must be in the store before the reload, because the new scene's onStart reads it there.
// It has to equal the toy object's name exactly, or no toy is shown.
void CustomizationManager::Load_Activity(std::string name) {
    Store::setString(kActivityKey, name);
    selectionsound->play();
    reloadActiveScene();
}

// Overwrites the last toy's name; without this the reload would open the same toy again.
void CustomizationManager::backToMainMenuMethod() {
    Store::setString(kActivityKey, kNoActivity);
    reloadActiveScene();
}

// The button left visible is the one for the camera not in use, so the two buttons act as a
// switch. onStart sets only the front button; the cameras start as the scene has them.
void CustomizationManager::SelectFrontCam_Fun() {
    SupportiveCamButton->setActive(true);
    FrontCamButton->setActive(false);
    Front_Cam->setActive(true);
    Supportive_Cam->setActive(false);
}

void CustomizationManager::SelectSupportiveCam_Fun() {
    SupportiveCamButton->setActive(false);
    FrontCamButton->setActive(true);
    Front_Cam->setActive(false);
    Supportive_Cam->setActive(true);
}

// Defined here because it needs kCopyKinds, which is visible in this source alone; the
// instantiations it needs are those made through describeCopies.
template <int K> void CustomizationManager::selectCopy(int index) {
    const CopyKind& kind = kCopyKinds[K];
    showCopy(this->*kind.shown, this->*kind.copies, kind.showsBack, index);
}

void CustomizationManager::showCopy(const Handle<SceneObject>& shown, const Handle<SceneObject>& copies,
                                    bool showsBack, int index) {
    colorSelectionSound->play();
    // False means leave alone, not hide: a button that is already on stays on.
    if (showsBack) backButton->setActive(true);
    shown->setActive(false);
    // Goes over all children, so no record of the previous variant is needed: with four copies and
    // index 2, child 2 goes on and 0, 1 and 3 go off, whichever was on before. The parent itself
    // is not switched.
    for (int i = 0; i < copies->childCount(); ++i)
        copies->child(i).setActive(i == index);
}

void CustomizationManager::describe(platform::Describe<CustomizationManager>& d) {
    using C = CustomizationManager;
    d.field("selectionsound", &C::selectionsound)
        .field("colorSelectionSound", &C::colorSelectionSound)
        .field("backButton", &C::backButton)
        .field("FrontCamButton", &C::FrontCamButton)
        .field("SupportiveCamButton", &C::SupportiveCamButton)
        .field("Front_Cam", &C::Front_Cam)
        .field("Supportive_Cam", &C::Supportive_Cam)
        .field("Activit_List", &C::Activit_List)
        .field("pannel", &C::pannel)
        .field("color_List", &C::color_List)
        .field("red", &C::red)
        .field("blue", &C::blue)
        .field("yellow", &C::yellow)
        .field("rabit", &C::rabit)
        .field("hand", &C::hand)
        .field("foot", &C::foot)
        .field("butterfly", &C::butterfly)
        .field("flower", &C::flower)
        .field("apple", &C::apple)
        .field("mickymouse", &C::mickymouse)
        .field("multipop", &C::multipop)
        .field("lemon", &C::lemon)
        .field("heart", &C::heart)
        .field("red_copies", &C::red_copies)
        .field("blue_copies", &C::blue_copies)
        .field("yellow_copies", &C::yellow_copies)
        .field("foot_copies", &C::foot_copies)
        .field("hand_copies", &C::hand_copies)
        .field("flower_copies", &C::flower_copies)
        .field("butterfly_copies", &C::butterfly_copies)
        .field("rabit_copies", &C::rabit_copies)
        .field("apple_copies", &C::apple_copies)
        .field("mickymouse_copies", &C::mickymouse_copies)
        .field("multipop_copies", &C::multipop_copies)
        .field("lemon_copies", &C::lemon_copies)
        .field("heart_copies", &C::heart_copies)
        .op("Load_Activity", &C::Load_Activity)
        .op("backToMainMenuMethod", &C::backToMainMenuMethod)
        .op("SelectFrontCam_Fun", &C::SelectFrontCam_Fun)
        .op("SelectSupportiveCam_Fun", &C::SelectSupportiveCam_Fun);
    // The sequence runs from 0 to kKindCount - 1, one number for each row of kCopyKinds.
    describeCopies(d, std::make_integer_sequence<int, kKindCount>{});
}

} // namespace games
