// Registers the engine layer's own component types and asset kinds.
#pragma once

namespace platform {

void registerPlatformComponents();

// Each module's share, defined in its own folder.
void registerRenderComponents();
void registerUiComponents();
void registerAudioComponents();
void registerPhysicsComponents();
void registerTweenComponents();
void registerStandinComponents();

} // namespace platform
