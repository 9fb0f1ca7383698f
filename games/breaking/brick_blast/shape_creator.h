// Lays out scene dressing at start, as children of its own object: a wall of
// `width` x `height` blocks at world (column, row, 0), and a ring of
// `pieceCount` pieces at `radius` around its own position, each turned to
// face out.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class ShapeCreator : public platform::Component {
  public:
    bool isCreateBlock = false;
    bool isCreateCircle = false;
    int pieceCount = 0;
    float radius = 0;
    platform::Handle<platform::SceneObject> CirclePrefab;
    platform::Handle<platform::SceneObject> block;
    int width = 10;
    int height = 4;

    void onStart() override;

    static void describe(platform::Describe<ShapeCreator>& d);
};

} // namespace games
