// Result<T, E>: what an operation that can fail returns, a value or an error, shaped like C++23's
// std::expected (written here because C++20 and older standard libraries lack it). Result<void, E> is the
// form for operations that yield nothing; default-constructed, it is a success. Modules pair it with their
// own error type (a stable code and a one-line message), e.g. Result<Mesh, LoadError>.
//
// A Result converts implicitly from a T or an E; Unexpected(error) says "error" where the two could be
// confused. Reading the value of an error, or the error of a value, is a failed misuse check (check.h);
// where checks are off it throws the standard library's bad-access exception instead. KELVARO_TRY and
// KELVARO_TRY_VOID (at the end) return a failure to the caller early. Error types are the modules' own:
// this header has no error codes.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/engine/check.h"

namespace kelvaro {

// An error on its way into a Result.
template <class E>
class Unexpected {
public:
    explicit Unexpected(E error) : error_(std::move(error)) {}

    E& error() & { return error_; }
    const E& error() const& { return error_; }
    E&& error() && { return std::move(error_); }

private:
    E error_;
};

template <class T, class E>
class Result;

namespace detail {

template <class R>
inline constexpr bool kIsResult = false;
template <class T, class E>
inline constexpr bool kIsResult<Result<T, E>> = true;

// What and_then's function returns: a Result with the same error type.
template <class E, class F, class... Args>
auto ChainedResultOf() {
    using Next = std::remove_cvref_t<std::invoke_result_t<F, Args...>>;
    static_assert(kIsResult<Next>, "and_then needs a function that returns a Result");
    static_assert(std::is_same_v<typename Next::error_type, E>, "and_then cannot change the error type");
    return std::type_identity<Next>();
}
template <class E, class F, class... Args>
using ChainedResult = typename decltype(ChainedResultOf<E, F, Args...>())::type;

}  // namespace detail

template <class T, class E>
class [[nodiscard]] Result {
public:
    using value_type = T;
    using error_type = E;

    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    // The formatter of this toolchain cannot lay out requires-clauses.
    // clang-format off
    Result(E error)
        requires(!std::is_same_v<T, E>)
        : state_(std::in_place_index<1>, std::move(error)) {}
    template <class G>
        requires std::is_constructible_v<E, G>
    Result(Unexpected<G> error) : state_(std::in_place_index<1>, std::move(error).error()) {}
    // clang-format on

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & {
        KELVARO_CHECK(has_value(), "value() of a Result that holds an error");
        return std::get<0>(state_);
    }
    const T& value() const& {
        KELVARO_CHECK(has_value(), "value() of a Result that holds an error");
        return std::get<0>(state_);
    }
    T&& value() && {
        KELVARO_CHECK(has_value(), "value() of a Result that holds an error");
        return std::get<0>(std::move(state_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    E& error() & {
        KELVARO_CHECK(!has_value(), "error() of a Result that holds a value");
        return std::get<1>(state_);
    }
    const E& error() const& {
        KELVARO_CHECK(!has_value(), "error() of a Result that holds a value");
        return std::get<1>(state_);
    }
    E&& error() && {
        KELVARO_CHECK(!has_value(), "error() of a Result that holds a value");
        return std::get<1>(std::move(state_));
    }

    template <class U>
    T value_or(U&& fallback) const& {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }
    template <class U>
    T value_or(U&& fallback) && {
        return has_value() ? std::move(*this).value() : static_cast<T>(std::forward<U>(fallback));
    }

    // f(value) -> Result<U, E>, called only on success; an error passes through unchanged.
    template <class F>
    auto and_then(F&& f) const& {
        return AndThen(*this, std::forward<F>(f));
    }
    template <class F>
    auto and_then(F&& f) && {
        return AndThen(std::move(*this), std::forward<F>(f));
    }
    // f(value) -> U (or void), called only on success: Result<U, E>.
    template <class F>
    auto transform(F&& f) const& {
        return Transform(*this, std::forward<F>(f));
    }
    template <class F>
    auto transform(F&& f) && {
        return Transform(std::move(*this), std::forward<F>(f));
    }
    // f(error) -> G, called only on failure: Result<T, G>.
    template <class F>
    auto transform_error(F&& f) const& {
        return TransformError(*this, std::forward<F>(f));
    }
    template <class F>
    auto transform_error(F&& f) && {
        return TransformError(std::move(*this), std::forward<F>(f));
    }

private:
    template <class Self, class F>
    static auto AndThen(Self&& self, F&& f) {
        using Next = detail::ChainedResult<E, F, decltype(std::forward<Self>(self).value())>;
        if (!self) return Next(Unexpected<E>(std::forward<Self>(self).error()));
        return Next(std::invoke(std::forward<F>(f), std::forward<Self>(self).value()));
    }
    template <class Self, class F>
    static auto Transform(Self&& self, F&& f) {
        using U = std::remove_cv_t<std::invoke_result_t<F, decltype(std::forward<Self>(self).value())>>;
        if (!self) return Result<U, E>(Unexpected<E>(std::forward<Self>(self).error()));
        if constexpr (std::is_void_v<U>) {
            std::invoke(std::forward<F>(f), std::forward<Self>(self).value());
            return Result<U, E>();
        } else {
            return Result<U, E>(std::invoke(std::forward<F>(f), std::forward<Self>(self).value()));
        }
    }
    template <class Self, class F>
    static auto TransformError(Self&& self, F&& f) {
        using G = std::remove_cv_t<std::invoke_result_t<F, decltype(std::forward<Self>(self).error())>>;
        if (self) return Result<T, G>(std::forward<Self>(self).value());
        return Result<T, G>(Unexpected<G>(std::invoke(std::forward<F>(f), std::forward<Self>(self).error())));
    }

    std::variant<T, E> state_;  // by index, so that T and E may be the same type
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Result() = default;
    Result(E error) : error_(std::move(error)) {}
    // clang-format off
    template <class G>
        requires std::is_constructible_v<E, G>
    Result(Unexpected<G> error) : error_(std::move(error).error()) {}
    // clang-format on

    bool has_value() const { return !error_.has_value(); }
    explicit operator bool() const { return has_value(); }

    void value() const { KELVARO_CHECK(has_value(), "value() of a Result that holds an error"); }
    void operator*() const { value(); }

    E& error() & {
        KELVARO_CHECK(!has_value(), "error() of a Result that holds a value");
        return error_.value();
    }
    const E& error() const& {
        KELVARO_CHECK(!has_value(), "error() of a Result that holds a value");
        return error_.value();
    }
    E&& error() && {
        KELVARO_CHECK(!has_value(), "error() of a Result that holds a value");
        return std::move(error_).value();
    }

    // f() -> Result<U, E>, called only on success.
    template <class F>
    auto and_then(F&& f) const& {
        using Next = detail::ChainedResult<E, F>;
        if (!*this) return Next(Unexpected<E>(*error_));
        return Next(std::invoke(std::forward<F>(f)));
    }
    template <class F>
    auto and_then(F&& f) && {
        using Next = detail::ChainedResult<E, F>;
        if (!*this) return Next(Unexpected<E>(*std::move(error_)));
        return Next(std::invoke(std::forward<F>(f)));
    }
    // f() -> U (or void), called only on success: Result<U, E>.
    template <class F>
    auto transform(F&& f) const& {
        using U = std::remove_cv_t<std::invoke_result_t<F>>;
        if (!*this) return Result<U, E>(Unexpected<E>(*error_));
        if constexpr (std::is_void_v<U>) {
            std::invoke(std::forward<F>(f));
            return Result<U, E>();
        } else {
            return Result<U, E>(std::invoke(std::forward<F>(f)));
        }
    }
    // f(error) -> G, called only on failure: Result<void, G>.
    template <class F>
    auto transform_error(F&& f) const& {
        using G = std::remove_cv_t<std::invoke_result_t<F, const E&>>;
        if (*this) return Result<void, G>();
        return Result<void, G>(Unexpected<G>(std::invoke(std::forward<F>(f), *error_)));
    }

private:
    std::optional<E> error_;  // empty on success
};

}  // namespace kelvaro

// Propagation, for functions that return a Result whose error type can be built from the operand's.
// KELVARO_TRY(target, expr) evaluates expr (a Result); on failure the enclosing function returns its error,
// otherwise the target, a declaration or something to assign to, takes the value:
//     KELVARO_TRY(Mesh mesh, BuildMesh(primitive));    KELVARO_TRY(mesh_.bindPoses, ReadBindPoses(skin));
// It expands to several statements, so it stands in a block of its own, one to a line. A reference target
// refers to the value kept until the end of the block. The target may not hold a bare comma (write auto
// for such a type); the expression may.
#define KELVARO_TRY(target, ...) KELVARO_TRY_AT(target, KELVARO_TRY_NAME(__LINE__), __VA_ARGS__)
// KELVARO_TRY_VOID(expr): on failure of expr the enclosing function returns its error; a value is dropped.
#define KELVARO_TRY_VOID(...)                                              \
    do {                                                                   \
        if (auto kelvaroTried = (__VA_ARGS__); !kelvaroTried)              \
            return ::kelvaro::Unexpected(std::move(kelvaroTried).error()); \
    } while (false)

#define KELVARO_TRY_NAME(line) KELVARO_TRY_JOIN(kelvaroTried, line)
#define KELVARO_TRY_JOIN(a, b) a##b
#define KELVARO_TRY_AT(target, tried, ...)                              \
    auto tried = (__VA_ARGS__);                                         \
    if (!tried) return ::kelvaro::Unexpected(std::move(tried).error()); \
    target = std::move(tried).value()
