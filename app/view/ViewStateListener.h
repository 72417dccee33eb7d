// Receiver of the animation callbacks of screen and dialog states.
#pragma once

class ViewState;

/// Told by the ViewStateManager of the animations of every screen and dialog state it shows. In
/// onAnimationOutEnd the view may already have left the scene: use it to compare, never to reach into it.
class ViewStateListener
{
public:
    virtual void onAnimationStart(ViewState* view) {}
    virtual void onAnimationEnd(ViewState* view) {}
    virtual void onAnimationInStart(ViewState* view) {}
    virtual void onAnimationInEnd(ViewState* view) {}
    virtual void onAnimationOutStart(ViewState* view) {}
    virtual void onAnimationOutEnd(ViewState* view) {}
    virtual ~ViewStateListener() = default;
};
