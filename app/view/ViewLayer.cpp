/*
 * Runs a layer's in and out animations and reports their progress. A start method lets the
 * subclass fill its action list, then either finishes at once or runs one tagged sequence whose
 * last step is the matching finish method. Each finish method clears its list and calls the
 * layer's own hook before the listeners, since a listener may remove the layer. Starting to leave
 * cancels an entry that is still running.
 */
#include "ViewLayer.h"

#include "engine/ActionInstant.h"

using namespace engine;

ViewLayer::~ViewLayer() = default;

bool ViewLayer::init()
{
    if (!Node::init())
    {
        return false;
    }
    m_focused = false;
    m_addOnTop = true;
    m_holdsPredecessors = false;
    m_waitsForSuccessor = false;
    m_inDuration = 0.0f;
    m_outDuration = 0.0f;
    m_inDelay = 0.0f;
    m_outDelay = 0.0f;
    return true;
}

void ViewLayer::focus()
{
    m_focused = true;
    onFocus();
}

void ViewLayer::lostFocus()
{
    m_focused = false;
    onLostFocus();
}

void ViewLayer::addActionIn(FiniteTimeAction* action)
{
    if (action)
    {
        m_actionsIn.emplace_back(action);
    }
}

void ViewLayer::addActionOut(FiniteTimeAction* action)
{
    if (action)
    {
        m_actionsOut.emplace_back(action);
    }
}

// An override has to call this version too, or the actions stay referenced until the lists are
// destroyed.
void ViewLayer::onTerm()
{
    m_actionsIn.clear();
    m_actionsOut.clear();
}

// Supplies this layer as the argument, so each callListeners method only has to name the
// operation.
template <class F> void ViewLayer::tell(F&& f)
{
    m_listeners.notify([&](ViewLayerListener& listener) { f(listener, this); });
}

void ViewLayer::callListenersAnimationStart()
{
    tell([](ViewLayerListener& l, ViewLayer* v) { l.onAnimationStart(v); });
}

void ViewLayer::callListenersAnimationEnd()
{
    tell([](ViewLayerListener& l, ViewLayer* v) { l.onAnimationEnd(v); });
}

void ViewLayer::callListenersAnimationInStart()
{
    tell([](ViewLayerListener& l, ViewLayer* v) { l.onAnimationInStart(v); });
}

void ViewLayer::callListenersAnimationInEnd()
{
    tell([](ViewLayerListener& l, ViewLayer* v) { l.onAnimationInEnd(v); });
}

void ViewLayer::callListenersAnimationInStopped()
{
    tell([](ViewLayerListener& l, ViewLayer* v) { l.onAnimationInStopped(v); });
}

void ViewLayer::callListenersAnimationOutStart()
{
    tell([](ViewLayerListener& l, ViewLayer* v) { l.onAnimationOutStart(v); });
}

void ViewLayer::callListenersAnimationOutEnd()
{
    tell([](ViewLayerListener& l, ViewLayer* v) { l.onAnimationOutEnd(v); });
}

// Chains the delay, all actions side by side, and the `finished` member function. With a delay of
// 0.5 and actions of 0.2 and 0.3 seconds, `finished` is called after about 0.8 seconds. The tag
// lets the sequence be stopped later without touching other actions on the node.
void ViewLayer::runAnimation(ActionList& actions, float delay, int tag, void (ViewLayer::*finished)())
{
    std::vector<FiniteTimeAction*> together;
    together.reserve(actions.size());
    for (auto& action : actions)
    {
        together.push_back(action.get());
    }
    auto* sequence = Sequence::create({DelayTime::create(delay), Spawn::create(together),
                                       CallFunc::create([this, finished] { (this->*finished)(); })});
    sequence->setTag(tag);
    runAction(sequence);
}

void ViewLayer::startAnimationIn(float delay)
{
    m_inDelay = delay;
    onInitAnimationIn();
    // Tested only after the hook has had its chance to add actions. On this path listeners get the
    // end callbacks without any start callback.
    if (m_actionsIn.empty())
    {
        finishAnimationIn();
        return;
    }
    RefPtr<ViewLayer> self(this); // a listener may remove this layer
    // The list stays filled while the sequence runs, because isAnimatingIn and startAnimationOut
    // take a non-empty list as the sign of a running entry.
    runAnimation(m_actionsIn, delay, kTagAnimationIn, &ViewLayer::finishAnimationIn);
    callListenersAnimationStart();
    callListenersAnimationInStart();
    onAnimationInStart();
}

void ViewLayer::finishAnimationIn()
{
    RefPtr<ViewLayer> self(this); // listeners may remove this layer from its director
    stopAllActionsByTag(kTagAnimationIn);
    // Cleared before the callbacks, so a listener that starts the out-animation from here does not
    // also cause a stopped report.
    m_actionsIn.clear();
    onAnimationInEnd();
    callListenersAnimationEnd();
    callListenersAnimationInEnd();
}

void ViewLayer::startAnimationOut(float delay)
{
    m_outDelay = delay;
    // Runs before the entry is cancelled, so a subclass can still ask isAnimatingIn while it
    // builds its exit.
    onInitAnimationOut();
    RefPtr<ViewLayer> self(this);
    // A running in-animation is cut short even when there is nothing to play out: it must never report
    // its end after the layer started leaving.
    if (!m_actionsIn.empty())
    {
        stopAllActionsByTag(kTagAnimationIn);
        m_actionsIn.clear();
        onAnimationInStopped();
        callListenersAnimationEnd();
        callListenersAnimationInStopped();
    }
    if (m_actionsOut.empty())
    {
        finishAnimationOut();
        return;
    }
    runAnimation(m_actionsOut, delay, kTagAnimationOut, &ViewLayer::finishAnimationOut);
    // Emptied now, so that a later start does not play these actions a second time along with the
    // new ones.
    m_actionsOut.clear(); // the running sequence keeps them
    callListenersAnimationStart();
    callListenersAnimationOutStart();
    onAnimationOutStart();
}

void ViewLayer::finishAnimationOut()
{
    RefPtr<ViewLayer> self(this); // the director's listener removes, and may free, this layer
    stopAllActionsByTag(kTagAnimationOut);
    m_actionsOut.clear();
    onAnimationOutEnd();
    callListenersAnimationEnd();
    callListenersAnimationOutEnd();
}
