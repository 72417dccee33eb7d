// A stack of animated view layers that changes, pushes and pops them.
#pragma once

#include "ViewLayer.h"
#include "ViewLayerListener.h"

#include "engine/Node.h"

#include <vector>

/// Keeps a stack of ViewLayers as its children (top first) and switches them with their animations: an
/// outgoing layer animates out while the incoming one waits for it, then the incoming one animates in.
/// Replaced layers that an incoming layer holds (its holds-predecessors flag) stay on a waiting list, and
/// are refreshed, until the incoming layer's in-animation has ended.
///
/// The director listens to every layer it shows and removes a layer (onTerm, then removal with cleanup)
/// when its out-animation ends, unless the layer waits for its successor.
class ViewDirector : public engine::Node, public ViewLayerListener
{
public:
    ~ViewDirector() override;

    /// Node initialisation only.
    bool init() override;

    /// Replaces the whole stack by `view` (null: nothing comes in). Animated: the outgoing layers animate
    /// out one after the other from the top, and `view` comes in after the sum of their out-durations.
    virtual void changeView(ViewLayer* view, bool animated);
    /// Lays `view` over the stack and focuses it; animated starts its in-animation at once. Null is ignored.
    virtual void pushView(ViewLayer* view, bool animated);
    /// Closes the top layer and focuses the one below; nothing unless at least two layers are stacked.
    virtual void popView(bool animated);

    void onAnimationInEnd(ViewLayer* view) override;
    void onAnimationOutEnd(ViewLayer* view) override;

    /// refresh(dt) of every stacked layer from the top down, then of every waiting layer in order of adding.
    virtual void refresh(float dt);

    /// The top of the stack, or null when it is empty.
    ViewLayer* getCurrentView() const { return m_stack.empty() ? nullptr : m_stack.front(); }
    /// Drops `view` from the waiting list when it is still a child of the director.
    void removeFromStackPopped(ViewLayer* view);

    /// The stack, top first.
    const std::vector<ViewLayer*>& getViews() const { return m_stack; }
    /// The replaced layers kept for a holding successor.
    const std::vector<ViewLayer*>& getWaitingViews() const { return m_waiting; }

    /// Terminates and removes every layer at once: the stack, the waiting list and layers still animating
    /// out. For shutdown: afterwards no layer of this director lives on in the scene.
    void removeAllViews();

protected:
    ViewDirector() = default;

private:
    void removeView(ViewLayer* view);
    void attach(ViewLayer* view, int localZOrder);

    std::vector<ViewLayer*> m_stack;   // top first; every entry is a child
    std::vector<ViewLayer*> m_waiting; // children kept until a holding successor has come in
    std::vector<engine::RefPtr<ViewLayer>> m_walk; // storage of the copy refresh walks, kept across frames
};
