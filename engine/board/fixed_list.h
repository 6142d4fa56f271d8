#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace zorvik {

/// Reports a list that has outgrown its capacity as a failed consistency check.
[[noreturn]] void fixed_list_overflow();

/// A list of at most `Capacity` plain values that never allocates. Creating one costs nothing and copying
/// one costs only its length, so a generous capacity is free.
template <typename T, int Capacity>
class FixedList {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    FixedList() {}  // NOLINT(modernize-use-equals-default): `FixedList{}` must not zero the storage.
    FixedList(std::initializer_list<T> values) {
        for (const T& value : values) push_back(value);
    }
    FixedList(const FixedList& other) { *this = other; }
    FixedList& operator=(const FixedList& other) {
        if (this == &other) return *this;
        size_ = other.size_;
        for (int k = 0; k < size_; ++k) items_[k] = other.items_[k];
        return *this;
    }

    static constexpr int capacity() { return Capacity; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == Capacity; }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    T* begin() { return items_; }
    T* end() { return items_ + size_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }
    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }

    /// Appends a value, for which there must be room.
    void push_back(const T& value) {
        if (full()) fixed_list_overflow();
        items_[size_++] = value;
    }

    /// Appends a value if `wanted`, without a branch for the processor to guess. There must be room either
    /// way.
    void push_if(bool wanted, const T& value) {
        push_back(value);
        size_ -= wanted ? 0 : 1;
    }

    /// Appends a value unless it is listed already, and tells whether it did.
    bool push_unique(const T& value) {
        if (contains(value)) return false;
        push_back(value);
        return true;
    }

    void pop_back() { --size_; }
    void clear() { size_ = 0; }

    /// Keeps at most the first `count` values.
    void truncate(int count) { size_ = std::min(size_, count); }

    /// Removes one value and closes the gap.
    void erase_at(int index) {
        std::copy(begin() + index + 1, end(), begin() + index);
        --size_;
    }

    /// Removes the values that satisfy `unwanted`; the others keep their order.
    template <typename Predicate>
    void erase_if(Predicate unwanted) {
        size_ = static_cast<int>(std::remove_if(begin(), end(), unwanted) - begin());
    }

    friend bool operator==(const FixedList& a, const FixedList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    int size_ = 0;
    union {
        T items_[Capacity];  // In a union, so that the unused values are never constructed.
    };
};

}  // namespace zorvik
