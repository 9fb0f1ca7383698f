/*
 * Enters the knife slicing component types in the shared platform registry under the strings that
 * scenes use.
 */
#include "games/breaking/knife_slicing/register.h"

#include "games/breaking/knife_slicing/local_poses.h"
#include "games/breaking/knife_slicing/mesh_slicer_manager.h"
#include "games/breaking/knife_slicing/mesh_slicer_manager_multiple.h"
#include "games/breaking/knife_slicing/slicer_manager.h"

namespace games {

void registerKnifeSlicing() {
    platform::registry().add<MeshSlicerManager>("MeshSlicerManager");
    platform::registry().add<SlicerManager>("SlicerManager");
    // The lower-case initial is part of the name, so it stays in the string as in the class.
    platform::registry().add<localPoses>("localPoses");
    platform::registry().add<MeshSlicerManagerMultiple>("MeshSlicerManagerMultiple");
}

} // namespace games
