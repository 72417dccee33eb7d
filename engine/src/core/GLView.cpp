/*
 * Maps a design space in points, with y pointing up, onto a window frame in pixels, with y
 * pointing down. Both size setters store their input and run update(), which derives the scales,
 * the effective design size and the viewport that the conversions and visible-area queries read.
 * The render target follows one of two modes: a positive _outputScale sizes it from the frame
 * pixels in use, otherwise _renderScale sizes it from the visible points.
 */
#include "engine/GLView.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// Whole points, without letting float noise (853.0000001) add a point.
float ceilPoints(float v)
{
    return std::ceil(v - 1e-3f);
}

} // namespace

GLView::GLView()
{
    update();
}

void GLView::setFrameSize(float widthPx, float heightPx)
{
    // At least one pixel each way keeps both scales above zero, which the divisions by them rely
    // on.
    _frameSize = {std::max(1.0f, widthPx), std::max(1.0f, heightPx)};
    // Until a design resolution is set, one point is one pixel of the frame.
    if (_policy == ResolutionPolicy::UNKNOWN)
        _requestedDesignSize = _frameSize;
    update();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // A refused call leaves the previous resolution and policy in force.
    if (width <= 0.0f || height <= 0.0f || policy == ResolutionPolicy::UNKNOWN)
        return;
    _requestedDesignSize = {width, height};
    _policy = policy;
    update();
}

void GLView::update()
{
    const float fw = _frameSize.width, fh = _frameSize.height;
    // Starts from the requested size each time, because the FIXED policies overwrite one side of
    // _designSize and repeated resizes would otherwise build on the last result.
    _designSize = _requestedDesignSize;
    float sx = fw / _designSize.width;
    float sy = fh / _designSize.height;
    switch (_policy)
    {
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::UNKNOWN:
        break;
    case ResolutionPolicy::NO_BORDER:
        // The larger scale fills the frame and crops the rest. Frame 1000x500 with design 500x500
        // gives scales 2 and 1, so 2 is used; the viewport is 1000x1000 at y = -250.
        sx = sy = std::max(sx, sy);
        break;
    case ResolutionPolicy::SHOW_ALL:
        // The smaller scale fits everything and leaves bars. The same sizes give scale 1 and a
        // 500x500 viewport at x = 250.
        sx = sy = std::min(sx, sy);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        sx = sy;
        // Height keeps its points and width grows or shrinks to fill the frame: design 500x500 in
        // a 1000x500 frame becomes 1000x500.
        _designSize.width = ceilPoints(fw / sx);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        sy = sx;
        _designSize.height = ceilPoints(fh / sy);
        break;
    }
    _scaleX = sx;
    _scaleY = sy;
    float vw = _designSize.width * sx, vh = _designSize.height * sy;
    _viewPort = Rect((fw - vw) / 2.0f, (fh - vh) / 2.0f, vw, vh);
}

Size GLView::getVisibleSize() const
{
    // Only this policy crops. In the 1000x500 example at scale 2, 500x250 points are visible,
    // starting at y = (500 - 250) / 2 = 125.
    if (_policy == ResolutionPolicy::NO_BORDER)
        return {_frameSize.width / _scaleX, _frameSize.height / _scaleY};
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (_policy == ResolutionPolicy::NO_BORDER)
        return {(_designSize.width - _frameSize.width / _scaleX) / 2.0f,
                (_designSize.height - _frameSize.height / _scaleY) / 2.0f};
    return {};
}

Rect GLView::getVisibleRect() const
{
    return Rect(getVisibleOrigin(), getVisibleSize());
}

Vec2 GLView::convertPixelToDesign(const Vec2& pixel) const
{
    return {(pixel.x - _viewPort.origin.x) / _scaleX,
            (_frameSize.height - pixel.y - _viewPort.origin.y) / _scaleY};
}

Vec2 GLView::convertDesignToPixel(const Vec2& point) const
{
    return {point.x * _scaleX + _viewPort.origin.x, _frameSize.height - (point.y * _scaleY + _viewPort.origin.y)};
}

void GLView::setSafeAreaRect(const Rect& rect)
{
    Rect visible = getVisibleRect();
    // Stored as distances from the visible edges, so getSafeAreaRect() can apply them to whatever
    // area is visible later. A side that reaches past the visible area gives a negative inset,
    // which becomes 0.
    setSafeAreaInsets(rect.getMinX() - visible.getMinX(), visible.getMaxX() - rect.getMaxX(),
                      visible.getMaxY() - rect.getMaxY(), rect.getMinY() - visible.getMinY());
}

void GLView::setSafeAreaInsets(float left, float right, float top, float bottom)
{
    _insetLeft = std::max(0.0f, left);
    _insetRight = std::max(0.0f, right);
    _insetTop = std::max(0.0f, top);
    _insetBottom = std::max(0.0f, bottom);
}

Rect GLView::getSafeAreaRect() const
{
    Rect visible = getVisibleRect();
    float w = std::max(0.0f, visible.size.width - _insetLeft - _insetRight);
    float h = std::max(0.0f, visible.size.height - _insetTop - _insetBottom);
    // Insets larger than the area give an empty rect that still lies within it: width 100 with
    // insets 70 and 50 yields w = 0 at x = 70.
    float x = std::min(visible.getMinX() + _insetLeft, visible.getMaxX());
    float y = std::min(visible.getMinY() + _insetBottom, visible.getMaxY());
    return Rect(x, y, w, h);
}

void GLView::setRenderScale(float scale)
{
    if (scale > 0.0f)
        _renderScale = scale;
}

void GLView::setOutputScale(float outputScale)
{
    // Zero or a negative value switches back to sizing by _renderScale.
    _outputScale = outputScale > 0.0f ? outputScale : 0.0f;
}

// The visible area in frame pixels, measured from the bottom left and clipped to the frame, so
// SHOW_ALL bars are left out. In the NO_BORDER example y0 = 125 * 2 - 250 = 0 and y1 = 375 * 2 -
// 250 = 500.
Rect GLView::visibleInFrame() const
{
    Vec2 origin = getVisibleOrigin();
    Size visible = getVisibleSize();
    float x0 = std::max(0.0f, origin.x * _scaleX + _viewPort.origin.x);
    float y0 = std::max(0.0f, origin.y * _scaleY + _viewPort.origin.y);
    float x1 = std::min(_frameSize.width, (origin.x + visible.width) * _scaleX + _viewPort.origin.x);
    float y1 = std::min(_frameSize.height, (origin.y + visible.height) * _scaleY + _viewPort.origin.y);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void GLView::getRenderSize(int& widthPx, int& heightPx) const
{
    if (_outputScale > 0.0f)
    {
        Rect r = visibleInFrame();
        widthPx = static_cast<int>(std::lround(r.size.width * _outputScale));
        heightPx = static_cast<int>(std::lround(r.size.height * _outputScale));
        return;
    }
    Size visible = getVisibleSize();
    widthPx = static_cast<int>(ceilPoints(visible.width * _renderScale));
    heightPx = static_cast<int>(ceilPoints(visible.height * _renderScale));
}

AffineTransform GLView::getDesignToRenderTransform() const
{
    if (_outputScale > 0.0f)
    {
        Rect r = visibleInFrame();
        const float k = _outputScale;
        // Design points go to frame pixels, then move so that the corner of the visible part lands
        // on 0, then scale by k. It must use the same rect as getRenderSize() or the picture
        // shifts within its target.
        return {_scaleX * k, 0.0f, 0.0f, _scaleY * k, (_viewPort.origin.x - r.origin.x) * k,
                (_viewPort.origin.y - r.origin.y) * k};
    }
    Vec2 origin = getVisibleOrigin();
    return {_renderScale, 0.0f, 0.0f, _renderScale, -origin.x * _renderScale, -origin.y * _renderScale};
}

Rect GLView::getRenderRectInWindow() const
{
    if (_outputScale > 0.0f)
    {
        Rect r = visibleInFrame();
        // Turns the bottom-left based rect into window coordinates, where y is the distance of its
        // top edge from the top of the frame.
        return Rect(r.origin.x, _frameSize.height - r.getMaxY(), r.size.width, r.size.height);
    }
    Vec2 origin = getVisibleOrigin();
    Size visible = getVisibleSize();
    Vec2 topLeft = convertDesignToPixel({origin.x, origin.y + visible.height});
    return Rect(topLeft.x, topLeft.y, visible.width * _scaleX, visible.height * _scaleY);
}

} // namespace engine
