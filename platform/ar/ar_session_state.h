// The AR framework's session state: whether the device can run AR, and how far the session has come.
//
// The availability check moves a framework from None (or CheckingAvailability) to one of Unsupported,
// NeedsInstall, Installing or Ready; a running session goes on to SessionInitializing and then
// SessionTracking. Nothing here installs anything.
#pragma once

namespace kelvaro::ar {

enum class ArSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking,
};

// Plane detection the session is asked for: none, or planes lying horizontally (floors, tables).
enum class PlaneDetection { None, Horizontal };

}  // namespace kelvaro::ar
