// A running 64-bit hash (FNV-1a) of the values a picture is made from, so that a program can tell whether a
// frame would show the same picture as the last one it drew. Equal pictures give equal fingerprints; a
// different fingerprint may still draw the same picture. Not a secure hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace kelvaro {

class Fingerprint {
public:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * kPrime;
    }
    // Numbers, enums, and pointers as identities.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
    void Add(T value) { AddBytes(&value, sizeof value); }
    void AddFloats(const float* values, std::size_t count) { AddBytes(values, count * sizeof(float)); }
    void AddText(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }

    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace kelvaro
