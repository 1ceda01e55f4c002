// Test support: a component that writes its lifecycle calls into a shared list of events, and frames
// run in a row.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro::testing {

using EventLog = std::vector<std::string>;

class LoggingComponent : public Component {
public:
    explicit LoggingComponent(EventLog& log) : log_(log) {}

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    void Write(const std::string& event) { log_.push_back(gameObject().name() + "." + event); }

private:
    EventLog& log_;
};

inline void RunFrames(Scene& scene, int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) scene.RunFrame(deltaTime);
}

}  // namespace kelvaro::testing
