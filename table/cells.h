#pragma once
// Cells: the cells of one report row. A vector of Text that keeps up to four cells in
// the row itself (a row of the rigging table has four: the English name and three
// periods) and moves them to the heap beyond that. A million-row list then lives in
// one block of rows, without a heap block per row.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <utility>

#include "table/text.h"

namespace table {

class Cells {
public:
    using value_type = Text;
    using size_type = std::size_t;
    using iterator = Text *;
    using const_iterator = const Text *;

    static constexpr std::size_t kInlineCapacity = 4;

    Cells() noexcept {}
    Cells(std::initializer_list<Text> cells) { Append(cells.begin(), cells.end()); }
    Cells(const Cells &other) { Append(other.begin(), other.end()); }
    Cells(Cells &&other) noexcept { TakeFrom(other); }
    Cells &operator=(const Cells &other)
    {
        if (this != &other)
            *this = Cells(other);
        return *this;
    }
    Cells &operator=(Cells &&other) noexcept
    {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    Cells &operator=(std::initializer_list<Text> cells) { return *this = Cells(cells); }
    ~Cells() { Release(); }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::size_t capacity() const noexcept { return capacity_; }

    Text *data() noexcept { return OnHeap() ? heap_ : InPlace(); }
    const Text *data() const noexcept { return OnHeap() ? heap_ : InPlace(); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }

    Text &operator[](std::size_t i) noexcept { return data()[i]; }
    const Text &operator[](std::size_t i) const noexcept { return data()[i]; }
    const Text &at(std::size_t i) const
    {
        if (i >= size_)
            throw std::out_of_range("table::Cells::at");
        return data()[i];
    }

    void reserve(std::size_t capacity)
    {
        if (capacity > capacity_)
            MoveTo(capacity);
    }

    template <class... Args>
    Text &emplace_back(Args &&...args)
    {
        Text *cell;
        if (size_ < capacity_) {
            cell = new (Storage() + size_) Text(std::forward<Args>(args)...);
        } else {
            // Made before the move: args may name one of the cells being moved.
            Text made(std::forward<Args>(args)...);
            MoveTo(std::size_t{capacity_} * 2);
            cell = new (Storage() + size_) Text(std::move(made));
        }
        ++size_;
        return *cell;
    }
    void push_back(const Text &cell) { emplace_back(cell); }
    void push_back(Text &&cell) { emplace_back(std::move(cell)); }

    void clear() noexcept
    {
        for (Text &cell : *this)
            cell.~Text();
        size_ = 0;
    }

private:
    bool OnHeap() const noexcept { return capacity_ > kInlineCapacity; }
    // Where the cells are or go; data() is the same once they have been made there.
    Text *Storage() noexcept { return OnHeap() ? heap_ : reinterpret_cast<Text *>(inPlace_); }
    Text *InPlace() noexcept { return std::launder(reinterpret_cast<Text *>(inPlace_)); }
    const Text *InPlace() const noexcept
    {
        return std::launder(reinterpret_cast<const Text *>(inPlace_));
    }

    template <class Iterator>
    void Append(Iterator first, Iterator last)
    {
        reserve(static_cast<std::size_t>(last - first));
        for (; first != last; ++first)
            emplace_back(*first);
    }

    // Moves the cells into a heap block of the given capacity.
    void MoveTo(std::size_t capacity)
    {
        if (capacity > UINT32_MAX)
            throw std::length_error("table::Cells: too many cells in one row");
        auto *block = static_cast<Text *>(::operator new(capacity * sizeof(Text)));
        Text *old = data();
        for (std::size_t i = 0; i < size_; ++i) {
            new (block + i) Text(std::move(old[i]));
            old[i].~Text();
        }
        if (OnHeap())
            ::operator delete(heap_);
        heap_ = block;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    // Takes other's cells, leaving it empty; this holds none beforehand.
    void TakeFrom(Cells &other) noexcept
    {
        if (other.OnHeap()) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
        } else {
            capacity_ = kInlineCapacity;
            for (std::size_t i = 0; i < other.size_; ++i) {
                new (Storage() + i) Text(std::move(other.InPlace()[i]));
                other.InPlace()[i].~Text();
            }
        }
        size_ = other.size_;
        other.size_ = 0;
        other.capacity_ = kInlineCapacity;
    }

    void Release() noexcept
    {
        clear();
        if (OnHeap())
            ::operator delete(heap_);
        capacity_ = kInlineCapacity;
    }

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInlineCapacity;
    union {
        Text *heap_;
        alignas(Text) unsigned char inPlace_[kInlineCapacity * sizeof(Text)];
    };
};

} // namespace table
