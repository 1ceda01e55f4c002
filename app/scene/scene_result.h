// A value, or the one-line reason why the main scene (or something it needs at start) could not be made:
// a pose file that does not read, a built-in avatar that does not load, a scenario that does not parse.
// Nothing in the scene's set-up throws.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace kelvaro {

struct SceneError {
    std::string message;
};

template <class T>
class [[nodiscard]] SceneResult {
public:
    SceneResult(T value) : state_(std::move(value)) {}
    SceneResult(SceneError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() {
        assert(ok());
        return std::get<T>(state_);
    }
    const T& value() const {
        assert(ok());
        return std::get<T>(state_);
    }
    const std::string& error() const {
        assert(!ok());
        return std::get<SceneError>(state_).message;
    }

private:
    std::variant<T, SceneError> state_;
};

}  // namespace kelvaro
