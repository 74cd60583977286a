// What the engine runs, and tells of the host's comings and goings.
#pragma once

namespace vantor {

class Application {
public:
    virtual ~Application() = default;

    bool run() { return initInstance() && applicationDidFinishLaunching(); }

    virtual bool initInstance() = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The last word before the host ends the game.
    virtual void applicationWillTerminate() {}
};

} // namespace vantor
