#pragma once
// PointerList<T, N>: a growing list of T* holding up to N elements inline
// (in 8 * N + 8 bytes for N > 1, one word for N = 1) and more in one array of its own. The in-memory objects keep their
// children, mapped instances and representations in it: almost every one has
// none or one of each, and a million objects would otherwise pay a vector's
// header and an allocation each.
//
//   PointerList<IEOMInstanceInterface> subs;
//   subs.push_back(&a);        // inline, no allocation
//   subs.push_back(&b);        // both move to an array
//   for (IEOMInstanceInterface* s : subs) ...
//
// PointerList<T> (one inline) is a single word: nodes by the million keep
// their sub-instances in it. The word is the element itself when the list
// holds exactly one non-null, even-addressed pointer; otherwise it is null
// (empty) or the address of an array of its own, marked by the low bit.
//
// Not thread-safe; pointers into it go stale when it grows.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <new>
#include <vector>

namespace bpu::app {

template <class T, std::size_t N = 1>
class PointerList {
    static_assert(N >= 1 && N < 0xffffffffu, "at least one element inline");

public:
    PointerList() noexcept : inline_{} {}
    PointerList(const std::vector<T*>& elements) // implicit, like the vectors it replaces
        : inline_{}
    {
        reserve(elements.size());
        for (T* element : elements) push_back(element);
    }
    PointerList(std::initializer_list<T*> elements) : PointerList(std::vector<T*>(elements)) {}
    PointerList(const PointerList& other) : inline_{}
    {
        reserve(other.size());
        for (T* element : other) push_back(element);
    }
    PointerList& operator=(const PointerList& other)
    {
        if (this != &other) {
            PointerList copy(other);
            swap(copy);
        }
        return *this;
    }
    ~PointerList()
    {
        if (onHeap()) delete[] heap_;
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    T** begin() noexcept { return onHeap() ? heap_ : inline_; }
    T** end() noexcept { return begin() + size_; }
    T* const* begin() const noexcept { return onHeap() ? heap_ : inline_; }
    T* const* end() const noexcept { return begin() + size_; }
    T*& operator[](std::size_t i) noexcept { return begin()[i]; }
    T* operator[](std::size_t i) const noexcept { return begin()[i]; }
    T*& back() noexcept { return begin()[size_ - 1]; }

    void push_back(T* element)
    {
        if (size_ == capacity()) reserve(2 * static_cast<std::size_t>(size_));
        begin()[size_++] = element;
    }
    void pop_back() noexcept { --size_; }
    void clear() noexcept { size_ = 0; }
    void reserve(std::size_t wanted)
    {
        if (wanted <= capacity()) return;
        if (wanted > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
        T** grown = new T*[wanted];
        if (size_ != 0) std::memcpy(grown, begin(), size_ * sizeof(T*));
        if (onHeap()) delete[] heap_;
        heap_ = grown;
        capacity_ = static_cast<std::uint32_t>(wanted);
    }
    void swap(PointerList& other) noexcept
    {
        PointerList* lists[] = {this, &other};
        unsigned char bytes[sizeof(PointerList)];
        std::memcpy(bytes, static_cast<void*>(lists[0]), sizeof bytes);
        std::memcpy(static_cast<void*>(lists[0]), static_cast<void*>(lists[1]), sizeof bytes);
        std::memcpy(static_cast<void*>(lists[1]), bytes, sizeof bytes);
    }

    operator std::vector<T*>() const { return std::vector<T*>(begin(), end()); }

private:
    std::size_t capacity() const noexcept { return onHeap() ? capacity_ : N; }
    bool onHeap() const noexcept { return capacity_ > N; }

    // capacity_ <= N: the elements are in inline_; else heap_ holds capacity_.
    union {
        T* inline_[N];
        T** heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

template <class T>
class PointerList<T, 1> {
public:
    PointerList() noexcept = default;
    PointerList(const std::vector<T*>& elements) // implicit, like the vectors it replaces
    {
        reserve(elements.size());
        for (T* element : elements) push_back(element);
    }
    PointerList(std::initializer_list<T*> elements) : PointerList(std::vector<T*>(elements)) {}
    PointerList(const PointerList& other)
    {
        reserve(other.size());
        for (T* element : other) push_back(element);
    }
    PointerList& operator=(const PointerList& other)
    {
        if (this != &other) {
            PointerList copy(other);
            swap(copy);
        }
        return *this;
    }
    ~PointerList()
    {
        if (Heap* held = heap()) ::operator delete(held);
    }

    std::size_t size() const noexcept
    {
        if (const Heap* held = heap()) return held->size;
        return word_ ? 1 : 0;
    }
    bool empty() const noexcept { return size() == 0; }
    // Read-only iteration: a lone element written in place could turn the
    // word into the empty list or a marked array. Writes go through Element.
    T* const* begin() const noexcept { return heap() ? heap()->elements() : &word_; }
    T* const* end() const noexcept { return begin() + size(); }
    T* operator[](std::size_t i) const noexcept { return begin()[i]; }

    // The i-th element as something to assign to: a lone element the word
    // cannot hold (null, odd) moves to an array, so the write may throw
    // std::bad_alloc, and then changes nothing.
    class Element {
    public:
        Element& operator=(T* element)
        {
            list_.set(index_, element);
            return *this;
        }
        Element& operator=(const Element& other) { return *this = static_cast<T*>(other); }
        operator T*() const noexcept { return static_cast<const PointerList&>(list_)[index_]; }

    private:
        friend class PointerList;
        Element(PointerList& list, std::size_t index) noexcept : list_(list), index_(index) {}
        PointerList& list_;
        std::size_t index_;
    };
    Element operator[](std::size_t i) noexcept { return Element(*this, i); }
    Element back() noexcept { return Element(*this, size() - 1); }

    void push_back(T* element)
    {
        if (!word_ && inlinable(element)) {
            word_ = element;
            return;
        }
        const std::size_t n = size();
        if (!heap() || n == heap()->capacity) reserve(n < 2 ? 2 : 2 * n);
        Heap* held = heap();
        held->elements()[held->size++] = element;
    }
    void pop_back() noexcept
    {
        if (Heap* held = heap()) {
            --held->size;
        } else {
            word_ = nullptr;
        }
    }
    void clear() noexcept
    {
        if (Heap* held = heap()) {
            held->size = 0;
        } else {
            word_ = nullptr;
        }
    }
    // Moves the elements to an array of its own for at least `wanted`
    // elements (more than one); an inline list asked for one stays inline.
    void reserve(std::size_t wanted)
    {
        if (wanted <= (heap() ? heap()->capacity : 1)) return;
        if (wanted > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
        const std::size_t n = size();
        void* memory = ::operator new(sizeof(Heap) + wanted * sizeof(T*));
        Heap* grown = new (memory) Heap{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(wanted)};
        if (n != 0) std::memcpy(grown->elements(), begin(), n * sizeof(T*));
        if (Heap* held = heap()) ::operator delete(held);
        word_ = reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(grown) | heapMark);
    }
    void swap(PointerList& other) noexcept
    {
        T* const mine = word_;
        word_ = other.word_;
        other.word_ = mine;
    }

    operator std::vector<T*>() const { return std::vector<T*>(begin(), end()); }

private:
    // Element i (< size()) becomes `element`.
    void set(std::size_t i, T* element)
    {
        if (Heap* held = heap()) {
            held->elements()[i] = element;
        } else if (inlinable(element)) {
            word_ = element;
        } else {
            reserve(2);
            heap()->elements()[0] = element;
        }
    }

    static constexpr std::uintptr_t heapMark = 1;
    // The array's header; the elements follow it.
    struct Heap {
        std::uint32_t size;
        std::uint32_t capacity;
        T** elements() noexcept { return reinterpret_cast<T**>(this + 1); }
    };
    static_assert(sizeof(Heap) % alignof(T*) == 0, "the elements follow the header unpadded");

    static bool inlinable(T* element) noexcept
    {
        return element && (reinterpret_cast<std::uintptr_t>(element) & heapMark) == 0;
    }
    Heap* heap() const noexcept
    {
        const auto bits = reinterpret_cast<std::uintptr_t>(word_);
        return (bits & heapMark) ? reinterpret_cast<Heap*>(bits & ~heapMark) : nullptr;
    }

    // Null: empty. Marked: the array. Else: the one element.
    T* word_ = nullptr;
};

} // namespace bpu::app
