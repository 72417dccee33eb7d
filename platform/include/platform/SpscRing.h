// A fixed-capacity single-producer single-consumer ring that never blocks either side.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace platform
{

/// Lock-free queue between exactly one producer thread and one consumer thread. `push` fails when full and
/// `pop` fails when empty; neither waits. T must be default-constructible and copy- or move-assignable.
template <class T>
class SpscRing
{
public:
    /// A ring that holds up to `capacity` items (at least 1).
    explicit SpscRing(size_t capacity) : m_size(capacity + 1), m_items(std::make_unique<T[]>(capacity + 1)) {}

    SpscRing(const SpscRing&) = delete;
    SpscRing& operator=(const SpscRing&) = delete;

    /// Producer side: appends `item`; false (item not taken) when the ring is full.
    bool push(const T& item)
    {
        const size_t tail = m_tail.load(std::memory_order_relaxed);
        const size_t next = advance(tail);
        if (next == m_head.load(std::memory_order_acquire))
            return false;
        m_items[tail] = item;
        m_tail.store(next, std::memory_order_release);
        return true;
    }

    /// Consumer side: takes the oldest item into `out`; false when the ring is empty.
    bool pop(T& out)
    {
        const size_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tail.load(std::memory_order_acquire))
            return false;
        out = std::move(m_items[head]);
        m_head.store(advance(head), std::memory_order_release);
        return true;
    }

    /// Producer side: copies up to `count` items from `items`; returns how many were taken.
    size_t pushMany(const T* items, size_t count)
    {
        size_t done = 0;
        while (done < count && push(items[done]))
            ++done;
        return done;
    }

    /// Consumer side: moves up to `count` items into `out`; returns how many were taken.
    size_t popMany(T* out, size_t count)
    {
        size_t done = 0;
        while (done < count && pop(out[done]))
            ++done;
        return done;
    }

    /// Items waiting; exact on either side for its own view, a snapshot otherwise.
    size_t size() const
    {
        const size_t head = m_head.load(std::memory_order_acquire);
        const size_t tail = m_tail.load(std::memory_order_acquire);
        return tail >= head ? tail - head : tail + m_size - head;
    }

    /// Free places for the producer.
    size_t freeSpace() const { return capacity() - size(); }
    /// The most items the ring holds.
    size_t capacity() const { return m_size - 1; }
    bool empty() const { return size() == 0; }

private:
    size_t advance(size_t i) const { return i + 1 == m_size ? 0 : i + 1; }

    const size_t m_size;
    std::unique_ptr<T[]> m_items;
    alignas(64) std::atomic<size_t> m_head{0};
    alignas(64) std::atomic<size_t> m_tail{0};
};

} // namespace platform
