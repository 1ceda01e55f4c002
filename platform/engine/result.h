// A value or an error: what an operation that can fail returns. Modules pair it with their own error
// type (a stable code and a one-line message), e.g. Result<Mesh, LoadError>.
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace kelvaro {

template <class T, class E>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(E error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<T>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<T>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<T>(std::move(state_));
    }
    const E& error() const {
        assert(!ok());
        return std::get<E>(state_);
    }

private:
    std::variant<T, E> state_;
};

}  // namespace kelvaro
