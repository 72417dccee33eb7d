// Receiver of a view layer's animation callbacks.
#pragma once

class ViewLayer;

/// Told of the in and out animations of a ViewLayer; every operation does nothing by default.
class ViewLayerListener
{
public:
    virtual ~ViewLayerListener() = default;

    /// An in- or out-animation started (told before the in/out-specific start).
    virtual void onAnimationStart(ViewLayer* view) {}
    /// An in- or out-animation ended or was stopped (told before the in/out-specific end).
    virtual void onAnimationEnd(ViewLayer* view) {}
    virtual void onAnimationInStart(ViewLayer* view) {}
    virtual void onAnimationInEnd(ViewLayer* view) {}
    /// The in-animation was cut short by an out-animation.
    virtual void onAnimationInStopped(ViewLayer* view) {}
    virtual void onAnimationOutStart(ViewLayer* view) {}
    /// The out-animation ended; the listener may remove (and so free) the view.
    virtual void onAnimationOutEnd(ViewLayer* view) {}
};
