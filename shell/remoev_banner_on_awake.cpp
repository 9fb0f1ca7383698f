/*
 * Ties the banner to this component's enabled state through a pair of calls on the shared ads
 * handler.
 */
#include "shell/remoev_banner_on_awake.h"

#include "shell/ads_handler.h"

namespace shell {

void RemoevBannerOnAwake::onEnable() {
    AdsHandler::Instance().RemoveBanner();
}

void RemoevBannerOnAwake::onDisable() {
    AdsHandler::Instance().ShowBanner();
}

void RemoevBannerOnAwake::describe(platform::Describe<RemoevBannerOnAwake>&) {}

} // namespace shell
