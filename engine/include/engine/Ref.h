// Intrusive reference counting for engine objects, with an owning handle and a weak handle.
#pragma once

#include <cstddef>
#include <utility>

namespace engine
{

class WeakRefBlock;

/// Base of every reference-counted engine object (nodes, actions, listeners, frames...).
/// A new object starts with a count of 1 owned by its creator; `create()` helpers hand that count to the
/// autorelease pool, so an object nobody retains is freed when the director drains the pool at frame end.
class Ref
{
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds one owner.
    void retain();
    /// Drops one owner; deletes the object when none is left.
    void release();
    /// Queues one release for the end of the frame (the current autorelease pool); returns this.
    Ref* autorelease();
    /// The number of owners.
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    friend class WeakRefBlock;
    unsigned _referenceCount = 1;
    WeakRefBlock* _weak = nullptr;
};

/// Shared record that outlives a Ref so weak handles can tell it is gone. Internal to WeakPtr.
class WeakRefBlock
{
public:
    /// The block of `object`, made on first use.
    static WeakRefBlock* of(Ref* object);
    /// The object, or null once it was deleted.
    Ref* get() const { return _object; }
    void addWeak() { ++_weakCount; }
    void dropWeak();

private:
    friend class Ref;
    Ref* _object = nullptr;
    unsigned _weakCount = 0;
};

/// Owning handle: retains on copy/assignment, releases on destruction.
template <class T> class RefPtr
{
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    /// Retains `p` (may be null).
    RefPtr(T* p) : _p(p)
    {
        if (_p)
            _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    template <class U> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr()
    {
        if (_p)
            _p->release();
    }
    /// Takes over the count the caller owns (a freshly new-ed object) without retaining again.
    static RefPtr adopt(T* p)
    {
        RefPtr r;
        r._p = p;
        return r;
    }
    RefPtr& operator=(RefPtr o) noexcept
    {
        std::swap(_p, o._p);
        return *this;
    }
    /// Drops the owned object (if any) and owns `p`.
    void reset(T* p = nullptr) { *this = RefPtr(p); }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const RefPtr& o) const { return _p == o._p; }
    bool operator==(const T* o) const { return _p == o; }
    bool operator==(std::nullptr_t) const { return _p == nullptr; }

private:
    T* _p = nullptr;
};

/// A new T owned by the returned handle (not autoreleased).
template <class T, class... Args> RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Non-owning handle that turns null when the object is deleted. Main thread only.
template <class T> class WeakPtr
{
public:
    WeakPtr() = default;
    WeakPtr(T* p) { assign(p); }
    WeakPtr(const WeakPtr& o) : _block(o._block)
    {
        if (_block)
            _block->addWeak();
    }
    ~WeakPtr() { drop(); }
    WeakPtr& operator=(const WeakPtr& o)
    {
        if (this != &o)
        {
            drop();
            _block = o._block;
            if (_block)
                _block->addWeak();
        }
        return *this;
    }
    WeakPtr& operator=(T* p)
    {
        drop();
        assign(p);
        return *this;
    }
    /// The object, or null when it is gone (or was never set).
    T* get() const { return _block ? static_cast<T*>(_block->get()) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    void assign(T* p)
    {
        _block = p ? WeakRefBlock::of(p) : nullptr;
        if (_block)
            _block->addWeak();
    }
    void drop()
    {
        if (_block)
            _block->dropWeak();
        _block = nullptr;
    }
    WeakRefBlock* _block = nullptr;
};

/// Two-phase creation helper: news a T, runs init(args...), autoreleases it; null (and deleted) when init fails.
template <class T, class... Args> T* createAutoreleased(Args&&... args)
{
    T* p = new T();
    if (p->init(std::forward<Args>(args)...))
    {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

} // namespace engine
