#pragma once
// An element type that counts its lives, for sequence tests. Each Tag gives a
// fresh type, hence a fresh counter set and a fresh empty block of its own.
//
//   using E = TrackedElement<struct MyTest>;
//   { FrameworkSequence<E> s; s.push_back(E(1)); }
//   EXPECT_EQ(E::live(), 0);
//
// A copy checks that its source is a living element, so reading an element
// after it was destroyed is reported rather than silently copied. A copy can
// be told to throw.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace bpu::test {

template <class Tag>
class TrackedElement {
public:
    explicit TrackedElement(int value) noexcept : value_(value) { live_.fetch_add(1, std::memory_order_relaxed); }
    TrackedElement(const TrackedElement& other) : value_(other.value_)
    {
        EXPECT_EQ(other.seal_, aliveSeal) << "copied from a destroyed element";
        if (failCopyIn_ > 0 && --failCopyIn_ == 0) throw std::runtime_error("injected copy failure");
        copies_.fetch_add(1, std::memory_order_relaxed);
        live_.fetch_add(1, std::memory_order_relaxed);
    }
    TrackedElement& operator=(const TrackedElement&) = delete;
    ~TrackedElement()
    {
        EXPECT_EQ(seal_, aliveSeal) << "element destroyed twice";
        seal_ = deadSeal;
        live_.fetch_sub(1, std::memory_order_relaxed);
    }

    int value() const noexcept { return value_; }

    static long live() noexcept { return live_.load(std::memory_order_relaxed); }
    static long copies() noexcept { return copies_.load(std::memory_order_relaxed); }
    // The n-th copy from now (n >= 1) throws; 0 disarms. Single-threaded use only.
    static void failCopy(long n) noexcept { failCopyIn_ = n; }
    static bool copyFailureArmed() noexcept { return failCopyIn_ > 0; }

private:
    static constexpr std::uint32_t aliveSeal = 0xA11FE;
    static constexpr std::uint32_t deadSeal = 0xDEAD;

    int value_;
    std::uint32_t seal_ = aliveSeal;

    static inline std::atomic<long> live_{0};
    static inline std::atomic<long> copies_{0};
    static inline long failCopyIn_ = 0;
};

} // namespace bpu::test
