// The window's frame and how design points map onto it.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine
{

/// How the design resolution fits the frame.
enum class ResolutionPolicy
{
    /// Stretches both axes to fill the frame (the aspect may change).
    EXACT_FIT,
    /// Fills the frame keeping the aspect; parts of the design fall outside.
    NO_BORDER,
    /// Shows all of the design keeping the aspect; bars fill the rest.
    SHOW_ALL,
    /// The design height fills the frame; the width follows the frame's aspect.
    FIXED_HEIGHT,
    /// The design width fills the frame; the height follows the frame's aspect.
    FIXED_WIDTH,
    UNKNOWN,
};

/// The view the director owns: the frame in pixels, the design resolution in points and the mapping between
/// them. Window pixels have y down; design points have y up, origin at the lower-left of the design area.
class GLView : public Ref
{
public:
    GLView();

    /// Size of the window or screen in pixels; re-applies the design resolution. Until a design resolution is
    /// set, the design size equals the frame size (one point per pixel).
    void setFrameSize(float widthPx, float heightPx);
    Size getFrameSize() const { return _frameSize; }
    /// Sets the design resolution and the policy. FIXED_HEIGHT and FIXED_WIDTH widen or heighten the design
    /// size to the frame's aspect (rounded up to whole points).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size in effect (after a FIXED_* adjustment).
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    /// Size of the visible part of the design, in points.
    Size getVisibleSize() const;
    /// Lower-left corner of the visible part, in points.
    Vec2 getVisibleOrigin() const;
    /// Visible origin and size as one rectangle.
    Rect getVisibleRect() const;
    /// Pixels per point along x.
    float getScaleX() const { return _scaleX; }
    /// Pixels per point along y.
    float getScaleY() const { return _scaleY; }
    /// Where the design area lies in the frame, in pixels (y up from the frame's bottom).
    Rect getViewPortRect() const { return _viewPort; }
    /// A window pixel (y down from the top-left) as a design point (y up).
    Vec2 convertPixelToDesign(const Vec2& pixel) const;
    /// A design point as a window pixel (y down).
    Vec2 convertDesignToPixel(const Vec2& point) const;

    /// The part of the visible area not covered by notches or rounded corners, in points. It is kept as insets
    /// from the visible rectangle and clipped to it. Defaults to the whole visible rectangle.
    void setSafeAreaRect(const Rect& rect);
    Rect getSafeAreaRect() const;
    /// Sets the safe area as insets from the visible edges, in points.
    void setSafeAreaInsets(float left, float right, float top, float bottom);

    /// Frame-buffer pixels per design point of the renderer (1 by default). Used while no output scale is set.
    void setRenderScale(float scale);
    /// Frame-buffer pixels per design point: the scale set, or with an output scale the view's scale times it.
    float getRenderScale() const { return _outputScale > 0.0f ? _scaleX * _outputScale : _renderScale; }
    /// Renders at the output's own pixels: the frame buffer covers the visible part of the frame with
    /// `outputScale` buffer pixels per frame pixel (1 for a headless frame; in a window, how many of the
    /// screen's pixels one frame pixel covers), so design points are drawn at the view's scale times it and
    /// the picture is shown one buffer pixel per screen pixel. 0 goes back to setRenderScale's scale.
    void setOutputScale(float outputScale);
    float getOutputScale() const { return _outputScale; }
    /// Size of the frame buffer the director renders: the visible size times the render scale, rounded up
    /// (with an output scale: the visible part of the frame times the output scale, rounded).
    void getRenderSize(int& widthPx, int& heightPx) const;
    /// Maps design points to frame-buffer pixels (y up): the visible origin lands on pixel (0, 0) (with an
    /// output scale: the frame buffer's lower-left corner is the visible part's, clipped to the frame).
    AffineTransform getDesignToRenderTransform() const;
    /// Where the rendered frame goes in the window: top-left corner and size in window pixels (y down).
    Rect getRenderRectInWindow() const;

private:
    void update();
    // The visible part of the design in frame pixels (y up), clipped to the frame.
    Rect visibleInFrame() const;

    Size _frameSize{480.0f, 800.0f};
    Size _requestedDesignSize{480.0f, 800.0f};
    Size _designSize{480.0f, 800.0f};
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewPort{0.0f, 0.0f, 480.0f, 800.0f};
    float _insetLeft = 0.0f, _insetRight = 0.0f, _insetTop = 0.0f, _insetBottom = 0.0f;
    float _renderScale = 1.0f;
    float _outputScale = 0.0f;
};

} // namespace engine
