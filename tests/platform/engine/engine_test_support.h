// Test support: a component that writes its lifecycle calls into a shared list of events, frames run
// in a row, and a capture of the debug log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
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

// Collects warnings and errors written to the debug log while it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(SetLogSink([this](LogLevel level, std::string_view message) {
              if (level >= LogLevel::Warning) messages.emplace_back(message);
          })) {}
    ~LogCapture() { SetLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> messages;

private:
    LogSink previous_;
};

}  // namespace kelvaro::testing
