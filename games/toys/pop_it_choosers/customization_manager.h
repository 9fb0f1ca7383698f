// The toy chooser. At start it shows the toy named by "activityname" with
// its panel of colour variants and the back button, or, when no toy has that
// name, the panel of toy buttons. A toy button stores its toy's name and
// reloads the scene; the back button stores "null" and reloads; a variant
// button swaps a kind's default toy for one of its coloured copies; two
// buttons switch between the front camera and the second one. It never calls
// a toy's code: it only switches objects on and off, plays sounds and reloads.
#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;

class CustomizationManager : public platform::Component {
  public:
    // Scene settings.
    Handle<platform::AudioSource> selectionsound;
    Handle<platform::AudioSource> colorSelectionSound;
    Handle<SceneObject> backButton;
    Handle<SceneObject> FrontCamButton;
    Handle<SceneObject> SupportiveCamButton;
    Handle<SceneObject> Front_Cam;
    Handle<SceneObject> Supportive_Cam;
    List<Handle<SceneObject>> Activit_List; // the toys, known by their objects' names
    Handle<SceneObject> pannel;             // the toy buttons
    List<Handle<SceneObject>> color_List;   // each toy's variant panel, at the toy's index
    // Each kind's default toy, hidden when one of its variants is chosen.
    Handle<SceneObject> red, blue, yellow, rabit, hand, foot, butterfly, flower, apple, mickymouse, multipop,
        lemon, heart;
    // Each kind's coloured copies: child i is variant i.
    Handle<SceneObject> red_copies, blue_copies, yellow_copies, foot_copies, hand_copies, flower_copies,
        butterfly_copies, rabit_copies, apple_copies, mickymouse_copies, multipop_copies, lemon_copies,
        heart_copies;

    void onStart() override;

    // Bound to the toy buttons, the back button and the camera buttons.
    void Load_Activity(std::string name);
    void backToMainMenuMethod();
    void SelectFrontCam_Fun();
    void SelectSupportiveCam_Fun();
    // Variant `index` of kind K (kCopyKinds in the source): select_red_copy,
    // select_blue_copy, ... An index outside the copies shows none of them.
    template <int K> void selectCopy(int index);

    static void describe(platform::Describe<CustomizationManager>& d);

  private:
    void showCopy(const Handle<SceneObject>& shown, const Handle<SceneObject>& copies, bool showsBack,
                  int index);
};

} // namespace games
