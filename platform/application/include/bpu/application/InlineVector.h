#pragma once
// InlineVector<T, N>: a vector whose first N elements live in the object
// itself; the in-memory objects keep their short lists in it (sub-instances,
// representations, a mapping's entries, an entry's mapped instances).
//
//   InlineVector<InstanceNode*, 1> subs;
//   subs.push_back(&a);            // inline, no allocation
//   subs.push_back(subs[0]);       // an element of its own: copied before it grows
//   for (InstanceNode* s : subs) ...
//
// Why not std::vector: a generated run makes some ten million nodes and
// almost every list holds none, one or two elements; a vector costs each one
// a heap allocation beside its three-pointer header. Here a list of up to N
// pointers takes a size, a capacity and N pointers, and no allocation. The
// inline room holds the heap array's address once the elements moved there.
// What it saves shows in the peak memory of `dressup-demo --generate
// --instances 1000000` (/usr/bin/time -v; docs/performance.md).
//
// Guarantees: elements stay in order; push_back gives the strong guarantee;
// growing moves the elements (pointers into it go stale). Not synchronised.
// No conversion to or from std::vector: copy with the iterators. Reaching
// past the end (an index out of range, back, front or pop_back when empty)
// is a fault that debug builds stop at, as with LLVM's SmallVector.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace bpu::app {

template <class T, std::size_t N>
class InlineVector {
    static_assert(N >= 1, "at least one element inline");
    static_assert(std::is_nothrow_move_constructible_v<T>, "growing moves the elements and must not fail halfway");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() noexcept = default;
    InlineVector(const InlineVector& other)
    {
        reserve(other.size());
        for (const T& element : other) push_back(element);
    }
    InlineVector(InlineVector&& other) noexcept { take(other); }
    InlineVector& operator=(InlineVector other) noexcept
    {
        clear();
        release();
        take(other);
        return *this;
    }
    ~InlineVector()
    {
        clear();
        release();
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::size_t capacity() const noexcept { return capacity_; }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + size_; }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size_; }
    T& operator[](std::size_t i) noexcept
    {
        assert(i < size() && "InlineVector index out of range");
        return data()[i];
    }
    const T& operator[](std::size_t i) const noexcept
    {
        assert(i < size() && "InlineVector index out of range");
        return data()[i];
    }
    T& front() noexcept
    {
        assert(!empty() && "front() of an empty InlineVector");
        return data()[0];
    }
    const T& front() const noexcept
    {
        assert(!empty() && "front() of an empty InlineVector");
        return data()[0];
    }
    T& back() noexcept
    {
        assert(!empty() && "back() of an empty InlineVector");
        return data()[size_ - 1];
    }
    const T& back() const noexcept
    {
        assert(!empty() && "back() of an empty InlineVector");
        return data()[size_ - 1];
    }

    // `element` may be one of this vector's own: it is copied before the
    // elements move.
    void push_back(const T& element)
    {
        if (size_ < capacity_) {
            new (data() + size_) T(element);
        } else {
            T copy(element);
            reserve(2 * capacity_);
            new (data() + size_) T(std::move(copy));
        }
        ++size_;
    }
    void pop_back() noexcept
    {
        assert(!empty() && "pop_back() of an empty InlineVector");
        data()[--size_].~T();
    }
    void clear() noexcept
    {
        while (size_ != 0) pop_back();
    }
    void reserve(std::size_t wanted)
    {
        if (wanted <= capacity_) return;
        if (wanted > UINT32_MAX) throw std::bad_alloc();
        T* grown = std::allocator<T>().allocate(wanted);
        // Nothing fails from here: moving an element does not throw.
        for (std::size_t i = 0; i < size_; ++i) new (grown + i) T(std::move(data()[i]));
        const std::uint32_t count = size_;
        clear();
        release();
        new (room_) T*(grown);
        size_ = count;
        capacity_ = static_cast<std::uint32_t>(wanted);
    }

private:
    bool onHeap() const noexcept { return capacity_ > N; }
    T* heap() const noexcept { return *std::launder(reinterpret_cast<T* const*>(room_)); }
    T* data() noexcept { return onHeap() ? heap() : std::launder(reinterpret_cast<T*>(room_)); }
    const T* data() const noexcept { return onHeap() ? heap() : std::launder(reinterpret_cast<const T*>(room_)); }
    // Frees the heap array (the vector holds no element) and is inline again.
    void release() noexcept
    {
        if (onHeap()) std::allocator<T>().deallocate(heap(), capacity_);
        capacity_ = N;
    }
    // Takes other's elements; this vector is empty and inline, other ends so.
    void take(InlineVector& other) noexcept
    {
        if (other.onHeap()) {
            new (room_) T*(other.heap());
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, static_cast<std::uint32_t>(N));
            return;
        }
        for (T& element : other) new (data() + size_++) T(std::move(element));
        other.clear();
    }

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N; // N: the elements are in room_; more: room_ holds the heap array's address
    static constexpr std::size_t roomBytes = sizeof(T[N]) < sizeof(void*) ? sizeof(void*) : sizeof(T[N]);
    alignas(T) alignas(void*) unsigned char room_[roomBytes];
};

} // namespace bpu::app
