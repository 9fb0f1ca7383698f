/*
 * Gates painting by the enabled state of an optional component, looked up on each call.
 */
#include "platform/render/paintable_model.h"

#include "platform/scene_object.h"

namespace platform {

bool PaintableModel::letsPaintReach(const SceneObject& object) {
    const PaintableModel* model = object.get<PaintableModel>();
    return !model || model->enabled();
}

} // namespace platform
