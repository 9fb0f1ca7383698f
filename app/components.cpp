/*
 * Gathers the registration calls of the platform layer, the shell and the games into one function,
 * so that a caller needs to know none of them. runProgram calls it before it creates the engine
 * and loads a scene, and programMain calls it before it opens the scenes directory.
 */
#include "app/components.h"

#include "games/breaking/brick_blast/register.h"
#include "games/breaking/chainsaw/register.h"
#include "games/breaking/fruit_juice/register.h"
#include "games/breaking/grenade/register.h"
#include "games/breaking/knife_slicing/register.h"
#include "games/breaking/rubber_band/register.h"
#include "games/breaking/wall_demolition/register.h"
#include "games/breaking/weapon_destruction/register.h"
#include "games/crafts/lip_art/register.h"
#include "games/crafts/marble_pattern/register.h"
#include "games/crafts/massage/register.h"
#include "games/crafts/nail_art/register.h"
#include "games/crafts/paint_mixing/register.h"
#include "games/crafts/pixel_roller/register.h"
#include "games/crafts/push_pin/register.h"
#include "games/crafts/shape_colours/register.h"
#include "games/popping/bubble_tea/register.h"
#include "games/popping/candy_sorting/register.h"
#include "games/popping/match_figure/register.h"
#include "games/popping/pair_matching/register.h"
#include "games/popping/popcorn/register.h"
#include "games/popping/red_chilli/register.h"
#include "games/puzzles/box_stacking/register.h"
#include "games/puzzles/vanishing/register.h"
#include "games/toys/ball_mover/register.h"
#include "games/toys/pop_it/register.h"
#include "games/toys/pop_it_choosers/register.h"
#include "games/toys/press_balls/register.h"
#include "games/toys/squeeze/register.h"
#include "platform/builtins.h"
#include "shell/shell_components.h"

namespace app {

// A start through programMain runs this whole list twice, once there and once more in runProgram,
// so each function called here has to bear being called again in the same process. The call in
// runProgram serves callers that come in with their own scene source and never pass through
// programMain.
void registerAllComponents() {
    platform::registerPlatformComponents();
    shell::registerShellComponents();
    // A new game needs both its register.h include above and its call in this list.
    games::registerWeaponDestruction();
    games::registerPopcorn();
    games::registerPopIt();
    games::registerVanishingPuzzle();
    games::registerPaintMixing();
    games::registerRubberBand();
    games::registerGrenade();
    games::registerBoxStacking();
    games::registerMatchFigure();
    games::registerSqueeze();
    games::registerMarblePattern();
    games::registerPopItChoosers();
    games::registerChainsaw();
    games::registerBrickBlast();
    games::registerFruitJuice();
    games::registerKnifeSlicing();
    games::registerWallDemolition();
    games::registerPairMatching();
    games::registerCandySorting();
    games::registerRedChilli();
    games::registerBubbleTea();
    games::registerPixelRoller();
    games::registerNailArt();
    games::registerPressBalls();
    games::registerShapeColours();
    games::registerMassage();
    games::registerPushPin();
    games::registerBallMover();
    games::registerLipArt();
}

} // namespace app
