/*
 * Enters the component classes in the platform's registry, pairing each C++ type with a string.
 * This one function is the whole list, so a new component in this group needs its header included
 * above and a line below.
 */
#include "shell/shell_components.h"

#include "platform/registry.h"
#include "shell/add_vibrations.h"
#include "shell/ads_handler.h"
#include "shell/buttons_system.h"
#include "shell/event_manager.h"
#include "shell/fade_loding_screen_dotted_bar.h"
#include "shell/fade_screen_loding_screen.h"
#include "shell/level_updater.h"
#include "shell/main_menu_manager.h"
#include "shell/object_limit_roller.h"
#include "shell/promotion_links.h"
#include "shell/promotion_shufflers.h"
#include "shell/remoev_banner_on_awake.h"
#include "shell/rewarded_video_ads_single.h"
#include "shell/selection_scene_manager.h"
#include "shell/sound_managers.h"
#include "shell/ui_final_screen.h"
#include "shell/vibration_manager.h"

namespace shell {

// Has to run before anything looks up a component by one of these names.
void registerShellComponents() {
    auto& r = platform::registry();
    // The string is the lookup key and is independent of the C++ name: a class can be renamed
    // while its string stays, but a changed string no longer matches data that uses the old one.
    r.add<EventManager>("EventManager");
    r.add<UIFinalScreen>("UIFinalScreen");
    r.add<ButtonsSystem>("ButtonsSystem");
    r.add<LevelUpdater>("LevelUpdater");
    r.add<VibrationManager>("VibrationManager");
    r.add<AddVibrations>("AddVibrations");
    r.add<AdsHandler>("AdsHandler");
    r.add<RemoevBannerOnAwake>("RemoevBannerOnAwake");
    r.add<RewardedVideoAdsSingle>("RewardedVideoAdsSingle");
    r.add<MainMenuManager>("MainMenuManager");
    r.add<SelectionSceneManager>("SelectionSceneManager");
    r.add<FadeLodingScreenDottedBar>("FadeLodingScreenDottedBar");
    r.add<FadeScreenLodingScreen>("FadeScreenLodingScreen");
    r.add<SoundManagerCorn>("SoundManagerCorn");
    r.add<SoundManagerMatchBurn>("SoundManagerMatchBurn");
    r.add<SoundManagerPixelRoller>("SoundManagerPixelRoller");
    r.add<SoundManagerSlicer>("SoundManagerSlicer");
    // ADsLinks and adsLink are different components with different fields, so their names must not
    // be swapped.
    r.add<ADsLinks>("ADsLinks");
    r.add<adsLink>("adsLink");
    r.add<AdsShuffling>("AdsShuffling");
    // The two local shufflers share their code but need separate entries because each constructor
    // fixes its own store key. Their base, with its protected constructor, is not registered.
    r.add<LocalAdsShuffler>("LocalAdsShuffler");
    r.add<LocalAdsShuffler2>("LocalAdsShuffler2");
    r.add<ObjectLimitRoller>("ObjectLimitRoller");
}

} // namespace shell
