#pragma once
// Fixed-bound arrays and number conversions that fail loudly instead of
// corrupting memory: every index and every double-to-integer conversion is
// checked, and a failure throws, to be reported at the event boundary.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

using Int64 = std::int64_t;

// Whether a and b are the same value; doubles bit for bit, so a NaN is the
// same as itself (and -0.0 is not 0.0). The state records compare by it: a
// copy of a state holding a NaN is the same as the state it copies.
template <class T>
bool sameValue(const T& a, const T& b) {
    static_assert(!std::is_floating_point_v<T> || std::is_same_v<T, double>, "only doubles compare bit for bit");
    if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    else
        return a == b;
}

// One-dimensional array with inclusive bounds 0..Hi.
template <class T, Int64 Hi>
class Arr {
public:
    T& operator()(Int64 i) { return data_[check(i)]; }
    const T& operator()(Int64 i) const { return data_[check(i)]; }
    static constexpr Int64 upper() { return Hi; }
    void clear() { data_.fill(T{}); }
    // Every element the same (sameValue).
    friend bool operator==(const Arr& a, const Arr& b) {
        return std::equal(a.data_.begin(), a.data_.end(), b.data_.begin(), sameValue<T>);
    }

private:
    static std::size_t check(Int64 i) {
        if (i < 0 || i > Hi)
            throw std::out_of_range("array index " + std::to_string(i) + " outside 0.." + std::to_string(Hi));
        return static_cast<std::size_t>(i);
    }
    std::array<T, static_cast<std::size_t>(Hi + 1)> data_{};
};

// Two-dimensional array with inclusive bounds 0..Hi1 x 0..Hi2.
template <class T, Int64 Hi1, Int64 Hi2>
class Arr2 {
public:
    T& operator()(Int64 i, Int64 j) { return data_[check(i, j)]; }
    const T& operator()(Int64 i, Int64 j) const { return data_[check(i, j)]; }
    static constexpr Int64 upper1() { return Hi1; }
    static constexpr Int64 upper2() { return Hi2; }
    // Every element the same (sameValue).
    friend bool operator==(const Arr2& a, const Arr2& b) {
        return std::equal(a.data_.begin(), a.data_.end(), b.data_.begin(), sameValue<T>);
    }

private:
    static std::size_t check(Int64 i, Int64 j) {
        if (i < 0 || i > Hi1 || j < 0 || j > Hi2)
            throw std::out_of_range("array index (" + std::to_string(i) + ", " + std::to_string(j) + ") outside bounds");
        return static_cast<std::size_t>(i * (Hi2 + 1) + j);
    }
    std::array<T, static_cast<std::size_t>((Hi1 + 1) * (Hi2 + 1))> data_{};
};

// 2^63: the first double past the 64-bit integers; a count that a box
// holds as a whole number must stay below it.
inline constexpr double kInt64Limit = 0x1p63;

// Truncates toward zero, as the language's plain conversion does, but refuses
// NaN, infinities and values outside the 64-bit range.
inline Int64 toInt64(double v) {
    if (!std::isfinite(v) || v >= kInt64Limit || v < -kInt64Limit)
        throw std::range_error("number cannot be converted to an integer");
    return static_cast<Int64>(v);
}
