// How a host starts and ends the game.
#pragma once

#include "core/launch_settings.h"
#include "engine/application.h"

namespace vantor {

/// Read by the first nativeInit. It starts out with the build's own server address.
LaunchSettings& launchSettings();

/// Starts the game in a view of this many pixels. Once it runs, only restores its textures.
void nativeInit(int width, int height);
/// Null until the game has started.
Application* currentApplication();
/// Requests that have not been answered yet, for a host that lets them finish before it closes.
int pendingRequestCount();
/// Frees the game, after which nativeInit starts it afresh.
void nativeShutdown();

} // namespace vantor
