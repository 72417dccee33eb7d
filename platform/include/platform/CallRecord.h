// The bounded record of calls a desktop stand-in keeps for tests and tools.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace platform
{

/// The latest texts of a record in order, at most `capacity` of them: once full, each new text drops the
/// oldest, so a long session keeps a fixed amount. Not synchronised; its owner guards it.
class CallRecord
{
public:
    /// Enough for any test or tool to see a whole scene's calls.
    static constexpr size_t kDefaultCapacity = 4096;

    explicit CallRecord(size_t capacity = kDefaultCapacity) : m_capacity(capacity > 0 ? capacity : 1) {}

    void push(std::string text)
    {
        if (m_texts.size() == m_capacity)
        {
            m_texts.pop_front();
            ++m_dropped;
        }
        m_texts.push_back(std::move(text));
    }
    /// The texts kept, oldest first.
    std::vector<std::string> list() const { return {m_texts.begin(), m_texts.end()}; }
    void clear()
    {
        m_texts.clear();
        m_dropped = 0;
    }
    size_t size() const { return m_texts.size(); }
    size_t capacity() const { return m_capacity; }
    /// How many old texts made room for newer ones since the last `clear`.
    size_t dropped() const { return m_dropped; }

private:
    std::deque<std::string> m_texts;
    size_t m_capacity;
    size_t m_dropped = 0;
};

} // namespace platform
