// The pool of pending releases drained once per frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

class Ref;

/// Holds one pending release per autorelease() call; the director drains it at the end of every frame.
class AutoreleasePool
{
public:
    /// The pool autorelease() adds to.
    static AutoreleasePool& getInstance();

    /// Queues one release of `object`.
    void addObject(Ref* object);
    /// Releases everything queued (objects queued while draining are released too).
    void clear();
    /// True when `object` has a pending release.
    bool contains(const Ref* object) const;
    /// Number of pending releases.
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    std::vector<Ref*> _draining; // the batch being released
    bool _clearing = false;
};

} // namespace engine
