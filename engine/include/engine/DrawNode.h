// A node that draws shapes: lines, outlines, filled polygons, circles, dots, points and coloured triangles.
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

#include <vector>

namespace engine
{

/// Shapes are recorded in node space until clear(). Colours are straight alpha and stay as given: the node's
/// opacity does not scale them (a subclass that wants its shapes to fade with it writes the alpha into the
/// vertices, see setVertexOpacity). Three buffers are kept and drawn in this order: triangles (filled shapes,
/// dots, segments), points, lines (one line width for the node, in target pixels).
class DrawNode : public Node
{
public:
    /// A point of the point buffer: its position, colour and size (side of its square, in target pixels).
    struct Point
    {
        Vec2 position;
        Color4B color;
        float size = 1.0f;
    };

    /// An empty draw node; `defaultLineWidth` is the width of its lines.
    static DrawNode* create(float defaultLineWidth = 1.0f);
    bool init() override;
    ~DrawNode() override;

    // --- Lines (the line buffer) -----------------------------------------------------------------------------
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    /// The outline of the axis-aligned rectangle between two corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// The outline of a polygon (closed: back to the first point).
    void drawPoly(const Vec2* points, size_t count, bool closed, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned segments,
                        const Color4F& color);
    void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                         unsigned segments, const Color4F& color);

    // --- Points (the point buffer) ---------------------------------------------------------------------------
    void drawPoint(const Vec2& point, float pointSize, const Color4F& color);
    void drawPoints(const Vec2* points, size_t count, const Color4F& color);
    void drawPoints(const Vec2* points, size_t count, float pointSize, const Color4F& color);

    // --- Filled shapes (the triangle buffer) -----------------------------------------------------------------
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// A filled convex polygon.
    void drawSolidPoly(const Vec2* points, size_t count, const Color4F& color);
    /// A filled convex polygon with a border `borderWidth` points wide centred on its edges.
    void drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color);
    /// A filled disc.
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    /// A thick line with round ends, `radius` points from its centre line.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    /// A triangle whose colour runs smoothly between its corners' colours.
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& c1, const Color4F& c2,
                      const Color4F& c3);

    /// Forgets every shape.
    void clear();
    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    /// The recorded vertices, for subclasses that rewrite them (each three of the triangle buffer make one
    /// triangle, each two of the line buffer one line).
    std::vector<ColorVertex>& getTriangleVertices() { return _triangles; }
    std::vector<ColorVertex>& getLineVertices() { return _lines; }
    std::vector<Point>& getPoints() { return _points; }
    /// Writes `opacity` into the alpha of every vertex of all three buffers.
    void setVertexOpacity(uint8_t opacity);
    /// The bounding box of everything recorded, in node space (empty when nothing is).
    Rect getShapesBoundingBox() const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    DrawNode() = default;
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, Color4B color);

    std::vector<ColorVertex> _triangles;
    std::vector<ColorVertex> _lines;
    std::vector<Point> _points;
    float _lineWidth = 1.0f;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
