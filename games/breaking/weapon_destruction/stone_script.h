// A stone (the held one and every dropped copy): meeting a structure's root
// or beginning a contact with a segment starts a break on the controller.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class StoneScript : public platform::Component {
  public:
    // The object that holds the DestructionMain.
    platform::Handle<platform::SceneObject> level;
    platform::Handle<platform::SceneObject> MainCam;

    void onEnterTrigger(platform::Collider& other) override;
    void onContactEnter(const platform::Contact& contact) override;

    static void describe(platform::Describe<StoneScript>& d);

  private:
    void breakStructure();
    platform::Handle<platform::SceneObject> obj;
};

} // namespace games
