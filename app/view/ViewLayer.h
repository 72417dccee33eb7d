// Base of every animated screen, dialog and background layer.
#pragma once

#include "ListenerList.h"
#include "ViewLayerListener.h"

#include "engine/ActionInterval.h"
#include "engine/Node.h"

#include <vector>

/// An engine node with two lists of animation actions (in and out), a focus flag and listeners.
///
/// Subclasses fill the lists from onInitAnimationIn / onInitAnimationOut with addActionIn / addActionOut
/// (all actions of a list run together) and set the in- and out-durations; a ViewDirector starts the
/// animations. The animation runs as one sequence on this node: the delay, the actions, then the finished
/// step, which calls the layer's own hook and then its listeners (who may remove the layer).
class ViewLayer : public engine::Node
{
public:
    /// Tag of the running in-animation sequence.
    static constexpr int kTagAnimationIn = 111;
    /// Tag of the running out-animation sequence.
    static constexpr int kTagAnimationOut = 222;

    ~ViewLayer() override;

    /// Node initialisation; then not focused, add-on-top set, the other flags clear, durations and delays 0.
    bool init() override;

    /// Listeners (not owned) are told in the order of adding; removeListener removes every equal entry.
    void addListener(ViewLayerListener* listener) { m_listeners.add(listener); }
    void removeListener(ViewLayerListener* listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }

    /// focused := true, then onFocus.
    void focus();
    /// focused := false, then onLostFocus.
    void lostFocus();
    bool isFocused() const { return m_focused; }

    /// Appends an action bound to the node it runs on (an engine TargetedAction, or any finite action that
    /// is to run on this layer itself); the list holds one reference. Null is ignored.
    void addActionIn(engine::FiniteTimeAction* action);
    void addActionOut(engine::FiniteTimeAction* action);
    size_t getActionInCount() const { return m_actionsIn.size(); }
    size_t getActionOutCount() const { return m_actionsOut.size(); }

    /// Starts the in-animation after `delay` seconds; without in-actions it finishes at once, inside this call.
    void startAnimationIn(float delay);
    /// Starts the out-animation after `delay` seconds, stopping a running in-animation first (told as
    /// onAnimationInStopped); without out-actions it finishes at once, inside this call.
    void startAnimationOut(float delay);
    /// True while the in-animation sequence runs.
    bool isAnimatingIn() const { return !m_actionsIn.empty(); }

    /// Each calls the matching ViewLayerListener operation of every listener with this layer.
    void callListenersAnimationStart();
    void callListenersAnimationEnd();
    void callListenersAnimationInStart();
    void callListenersAnimationInEnd();
    void callListenersAnimationInStopped();
    void callListenersAnimationOutStart();
    void callListenersAnimationOutEnd();

    /// When clear, a change places this layer just below the outgoing layer instead of above it.
    void setAddOnTop(bool on) { m_addOnTop = on; }
    bool isAddOnTop() const { return m_addOnTop; }
    /// When set, the layers this one replaces are kept until this layer's in-animation has ended.
    void setHoldsPredecessors(bool on) { m_holdsPredecessors = on; }
    bool isHoldsPredecessors() const { return m_holdsPredecessors; }
    /// When set, this layer stays in the scene after its out-animation until its successor has come in.
    void setWaitsForSuccessor(bool on) { m_waitsForSuccessor = on; }
    bool isWaitsForSuccessor() const { return m_waitsForSuccessor; }

    /// Lengths of the layer's own animations, set by subclasses when they build their actions.
    void setInDuration(float seconds) { m_inDuration = seconds; }
    float getInDuration() const { return m_inDuration; }
    void setOutDuration(float seconds) { m_outDuration = seconds; }
    float getOutDuration() const { return m_outDuration; }
    /// The delays given to the last startAnimationIn / startAnimationOut.
    float getInDelay() const { return m_inDelay; }
    float getOutDelay() const { return m_outDelay; }

    // Hooks, all empty except onTerm.
    /// The layer was added to a director.
    virtual void onInit() {}
    /// The layer is being removed from its director; the base releases both action lists.
    virtual void onTerm();
    virtual void onFocus() {}
    virtual void onLostFocus() {}
    /// Once per frame while the layer is on a director's stack or waiting list.
    virtual void refresh(float dt) {}
    /// Fill the in-actions (addActionIn) and set the in-duration.
    virtual void onInitAnimationIn() {}
    /// Fill the out-actions (addActionOut) and set the out-duration.
    virtual void onInitAnimationOut() {}
    virtual void onAnimationInStart() {}
    virtual void onAnimationInEnd() {}
    virtual void onAnimationInStopped() {}
    virtual void onAnimationOutStart() {}
    virtual void onAnimationOutEnd() {}

protected:
    ViewLayer() = default;

private:
    using ActionList = std::vector<engine::RefPtr<engine::FiniteTimeAction>>;

    void finishAnimationIn();
    void finishAnimationOut();
    void runAnimation(ActionList& actions, float delay, int tag, void (ViewLayer::*finished)());
    template <class F> void tell(F&& f);

    ActionList m_actionsIn;
    ActionList m_actionsOut;
    ListenerList<ViewLayerListener> m_listeners;
    bool m_addOnTop = true;
    bool m_holdsPredecessors = false;
    bool m_waitsForSuccessor = false;
    bool m_focused = false;
    float m_inDuration = 0.0f;
    float m_outDuration = 0.0f;
    float m_inDelay = 0.0f;
    float m_outDelay = 0.0f;
};
