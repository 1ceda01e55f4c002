// The detected planes as scene objects, each with a visual that can be shown or hidden.
//
// Every frame of the ordinary pass, the manager matches its planes to the framework's list: a newly found
// plane gets an object ("ARPlane" + id, a child of the manager's object) at its centre with a visual child
// ("Visual", a translucent rectangle of the plane's size, shown), a plane found before follows the
// framework's centre and size, and a plane the framework no longer reports (after a reset) is destroyed.
// The planes belong to the AR view: they are shown only while the session is enabled (their parent,
// "Trackables", is hidden otherwise). The requested detection mode goes to the framework at once; it
// starts as None.
#pragma once

#include <memory>
#include <vector>

#include "platform/ar/ar_framework.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"

namespace kelvaro::ar {

struct TrackedPlane {
    DetectedPlane plane;
    Ref<GameObject> object;
    Ref<GameObject> visual;
};

class ArPlaneManager : public Component {
public:
    ArPlaneManager(std::shared_ptr<ArFramework> framework, const ArSession& session);

    PlaneDetection requestedDetectionMode() const { return detection_; }
    void SetRequestedDetectionMode(PlaneDetection detection);

    const std::vector<TrackedPlane>& trackables() const { return planes_; }

protected:
    void Awake() override;
    void Update() override;

private:
    TrackedPlane MakePlaneObject(const DetectedPlane& plane);
    static void Follow(TrackedPlane& tracked, const DetectedPlane& plane);

    std::shared_ptr<ArFramework> framework_;
    Ref<const ArSession> session_;
    Ref<GameObject> trackables_;
    PlaneDetection detection_ = PlaneDetection::None;
    std::vector<TrackedPlane> planes_;
    render::MaterialPtr visualMaterial_;
};

}  // namespace kelvaro::ar
