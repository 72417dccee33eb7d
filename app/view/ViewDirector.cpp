/*
 * Switches layers by combining a stack with the callbacks of their animations. A change or pop
 * takes a layer off the stack at once, but the layer remains a child until onAnimationOutEnd, or a
 * holding successor's onAnimationInEnd, removes it. The stack and waiting list hold raw pointers,
 * so being a child is what keeps their entries alive. Methods therefore take a RefPtr before any
 * call that could end in a removal.
 */
#include "ViewDirector.h"

#include <algorithm>

using namespace engine;

ViewDirector::~ViewDirector()
{
    // Children may outlive the director only through other references; they must not call back into it.
    for (Node* child : getChildren())
    {
        if (auto* layer = dynamic_cast<ViewLayer*>(child))
        {
            layer->removeListener(this);
        }
    }
}

bool ViewDirector::init()
{
    return Node::init();
}

// The layer becomes a child and gets its listener before onInit, so that hook can already rely on
// its parent and on being observed.
void ViewDirector::attach(ViewLayer* view, int localZOrder)
{
    addChild(view, localZOrder);
    view->addListener(this);
    view->onInit();
}

void ViewDirector::removeView(ViewLayer* view)
{
    // Removing the child may drop the last reference, and the parent is still read after onTerm.
    RefPtr<ViewLayer> keep(view);
    // Detached first, so nothing that onTerm triggers is reported back to this director.
    view->removeListener(this);
    view->onTerm();
    if (view->getParent() == this)
    {
        removeChild(view, true);
    }
}

void ViewDirector::pushView(ViewLayer* view, bool animated)
{
    if (!view)
    {
        return;
    }
    if (ViewLayer* top = getCurrentView())
    {
        top->lostFocus();
    }
    attach(view, view->getLocalZOrder());
    m_stack.insert(m_stack.begin(), view);
    view->focus();
    if (animated)
    {
        view->startAnimationIn(0.0f);
    }
}

void ViewDirector::popView(bool animated)
{
    if (m_stack.size() < 2)
    {
        return; // the bottom screen stays: a pop never leaves the director without a focused layer
    }
    RefPtr<ViewLayer> top(m_stack.front());
    // Off the stack before the animation starts, because onAnimationOutEnd does not remove a layer
    // that is still stacked. Without out-actions that callback arrives inside startAnimationOut.
    m_stack.erase(m_stack.begin());
    top->lostFocus();
    if (animated)
    {
        top->startAnimationOut(0.0f);
    }
    else
    {
        removeView(top.get());
    }
    if (ViewLayer* below = getCurrentView())
    {
        below->focus();
    }
}

void ViewDirector::changeView(ViewLayer* view, bool animated)
{
    RefPtr<ViewLayer> incoming(view);
    if (view && m_stack.empty())
    {
        pushView(view, animated);
        return;
    }
    if (!animated)
    {
        std::vector<ViewLayer*> outgoing;
        // The stack is emptied first, so a hook run by removeView does not find layers that are
        // about to go.
        outgoing.swap(m_stack);
        for (ViewLayer* old : outgoing)
        {
            removeView(old);
        }
        if (view)
        {
            attach(view, view->getLocalZOrder());
            m_stack.insert(m_stack.begin(), view);
        }
        return;
    }

    float delay = 0.0f;
    int zOrder = 0;
    std::vector<ViewLayer*> outgoing;
    outgoing.swap(m_stack);
    // A layer without out-actions can finish, and be removed, inside the loop below; these
    // references keep the remaining raw pointers usable.
    std::vector<RefPtr<ViewLayer>> keep(outgoing.begin(), outgoing.end());
    for (ViewLayer* old : outgoing)
    {
        // The last pass leaves the bottom layer's order here, so a view that is not added on top
        // goes one below it.
        zOrder = old->getLocalZOrder();
        old->lostFocus();
        if (view && view->isHoldsPredecessors())
        {
            // Listed before the out-animation starts, as that may end at once and
            // onAnimationOutEnd looks the layer up here.
            m_waiting.push_back(old);
        }
        old->startAnimationOut(delay);
        // Read after startAnimationOut, whose init hook sets the duration. With durations 0.2 and
        // 0.3 the layers start at 0 and 0.2, and the new view at 0.5.
        delay += old->getOutDuration();
    }
    if (!view)
    {
        return;
    }
    attach(view, view->isAddOnTop() ? view->getLocalZOrder() : zOrder - 1);
    m_stack.insert(m_stack.begin(), view);
    view->focus();
    view->startAnimationIn(delay);
}

void ViewDirector::onAnimationInEnd(ViewLayer* view)
{
    if (!view || !view->isHoldsPredecessors())
    {
        return;
    }
    std::vector<ViewLayer*> waiting;
    // Swapped out so that removals do not alter the list being walked. Layers that do not wait for
    // a successor are skipped and leave when their own out-animation ends.
    waiting.swap(m_waiting);
    for (ViewLayer* old : waiting)
    {
        if (old->getParent() == this && old->isWaitsForSuccessor())
        {
            removeView(old);
        }
    }
}

void ViewDirector::onAnimationOutEnd(ViewLayer* view)
{
    if (!view || view->getParent() != this)
    {
        return;
    }
    const bool held = std::find(m_waiting.begin(), m_waiting.end(), view) != m_waiting.end();
    if (!view->isHoldsPredecessors() && view->isWaitsForSuccessor() && held)
    {
        return; // stays drawn until its successor has come in
    }
    if (std::find(m_stack.begin(), m_stack.end(), view) != m_stack.end())
    {
        return; // animated out but still stacked (an out-animation started by the layer itself)
    }
    // Has to come before removeView, since it only acts while the layer is still a child.
    removeFromStackPopped(view);
    removeView(view);
}

void ViewDirector::removeFromStackPopped(ViewLayer* view)
{
    if (view && view->getParent() == this)
    {
        std::erase(m_waiting, view);
    }
}

void ViewDirector::refresh(float dt)
{
    // A refresh may change the stack (a screen asking for a state change): walk a copy, held alive. The copy's
    // storage is kept for the next frame (a refresh nested in this one makes its own).
    std::vector<RefPtr<ViewLayer>> walk;
    walk.swap(m_walk);
    walk.assign(m_stack.begin(), m_stack.end());
    walk.insert(walk.end(), m_waiting.begin(), m_waiting.end());
    for (auto& view : walk)
    {
        view->refresh(dt);
    }
    // Releases the references before the storage is put back, so no layer is kept alive between
    // frames.
    walk.clear();
    if (walk.capacity() > m_walk.capacity())
    {
        m_walk.swap(walk);
    }
}

void ViewDirector::removeAllViews()
{
    m_stack.clear();
    m_waiting.clear();
    // Collected first, because removing children while walking getChildren would change the list
    // under the loop.
    std::vector<RefPtr<ViewLayer>> layers;
    for (Node* child : getChildren())
    {
        if (auto* layer = dynamic_cast<ViewLayer*>(child))
        {
            layers.emplace_back(layer);
        }
    }
    for (auto& layer : layers)
    {
        removeView(layer.get());
    }
}
