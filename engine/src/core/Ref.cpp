/*
 * Objects count their own references and delete themselves at zero, while a separate block lets
 * weak holders see that the object is gone.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"

#include <cassert>

namespace engine
{

Ref::~Ref()
{
    if (_weak)
    {
        // Clearing the pointer tells weak holders the object is dead; while holders remain, the
        // last dropWeak frees the block instead.
        _weak->_object = nullptr;
        if (_weak->_weakCount == 0)
            delete _weak;
    }
}

void Ref::retain()
{
    assert(_referenceCount > 0 && "retain of a dead object");
    ++_referenceCount;
}

void Ref::release()
{
    assert(_referenceCount > 0 && "release of a dead object");
    if (--_referenceCount == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

WeakRefBlock* WeakRefBlock::of(Ref* object)
{
    if (!object->_weak)
    {
        object->_weak = new WeakRefBlock();
        object->_weak->_object = object;
    }
    return object->_weak;
}

void WeakRefBlock::dropWeak()
{
    if (--_weakCount == 0 && !_object)
        delete this;
}

} // namespace engine
