// Routes touches and the back key into the running scene, and holds the receivers of platform callbacks.
#pragma once

#include "engine/engine_string.h"
#include "engine/layer.h"

#include <map>

namespace vantor {

/// What the platform reports besides touches. A receiver overrides the callbacks of its slot.
class PlatformDelegate {
public:
    virtual ~PlatformDelegate() = default;
    virtual void connectionSuccess(const EngineString& /*reply*/, int /*connectorId*/) {}
    virtual void alertResponse(int /*alertId*/, int /*buttonId*/) {}
    virtual void facebookRequestCompleted(const EngineString& /*data*/, int /*kind*/) {}
    virtual void facebookRequestFailure(int /*kind*/) {}
    virtual void iapResponse(const EngineString& /*product*/, const EngineString& /*receipt*/,
                             int /*status*/) {}
};

class TouchDispatcher {
public:
    struct Finger {
        int id = 0;
        Point location;
    };

    static TouchDispatcher& sharedDispatcher();

    void touchBegan(Finger finger);
    void touchesMoved(std::span<const Finger> fingers);
    void touchEnded(Finger finger);
    void cancelTouches();
    void keyBackClicked();
    void keyEnterClicked();
    /// A whole pinch at once, for a mouse wheel: two fingers around `centre` move `spread` points further
    /// apart and lift. Only layers that listen to several fingers hear of it, so it never presses anything.
    void pinch(Point centre, float spread);

    PlatformDelegate* networkDelegate = nullptr;
    PlatformDelegate* facebookDelegate = nullptr;
    PlatformDelegate* iapDelegate = nullptr;
    PlatformDelegate* alertDelegate = nullptr;

private:
    /// A finger that is down, and the layers that claimed it.
    struct Track {
        Touch touch;
        std::vector<Weak<Layer>> claimants;
    };

    ObjectArray<Layer> claimantsOf(int fingerId);
    void cancel(int fingerId);

    std::map<int, Track> tracks_;
};

} // namespace vantor
