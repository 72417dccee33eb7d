/*
 * Records shapes as coloured triangles, line ends and points in three lists, and sends them to the
 * renderer on each draw. Outlines are reduced to drawLine and fills to triangles, so line vertices
 * come in pairs and triangle vertices in threes. Shapes accumulate until clear() is called.
 * Drawing goes by kind and not by call order: triangles first, then points, then lines on top.
 */
#include "engine/DrawNode.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

Color4B toBytes(const Color4F& c)
{
    // Clamped first, since casting an out-of-range float is undefined; adding 0.5 rounds to
    // nearest, so 0.5 becomes 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

constexpr float kPi = 3.14159265358979f;

// Enough segments for a circle of `radius` pixels to look round.
unsigned circleSegments(float radius)
{
    // Radius 20 gives 30 segments; the limits hold tiny circles at 8 and large ones at 64.
    return static_cast<unsigned>(std::clamp(radius * 1.5f, 8.0f, 64.0f));
}

} // namespace

DrawNode* DrawNode::create(float defaultLineWidth)
{
    auto* n = new DrawNode();
    if (!n->init())
    {
        delete n;
        return nullptr;
    }
    // Kept on the node and read at draw time, so one width applies to all recorded lines.
    n->_lineWidth = defaultLineWidth;
    n->autorelease();
    return n;
}

bool DrawNode::init() { return Node::init(); }

DrawNode::~DrawNode() = default;

// Adds exactly two vertices with the same colour; draw() relies on the pairing to find each line.
void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    Color4B c = toBytes(color);
    _lines.push_back({from, c});
    _lines.push_back({to, c});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    // The corners go round the rectangle, so consecutive points form its edges; any two opposite
    // corners will do.
    Vec2 p[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPoly(p, 4, true, color);
}

void DrawNode::drawPoly(const Vec2* points, size_t count, bool closed, const Color4F& color)
{
    if (!points || count < 2)
        return;
    for (size_t i = 0; i + 1 < count; ++i)
        drawLine(points[i], points[i + 1], color);
    // With two points the closing line would only repeat the first one.
    if (closed && count > 2)
        drawLine(points[count - 1], points[0], color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                          float scaleX, float scaleY, const Color4F& color)
{
    if (segments < 3)
        return;
    std::vector<Vec2> p(segments);
    for (unsigned i = 0; i < segments; ++i)
    {
        // `angle` is in radians and turns the vertices, not the ellipse: the scales act along x
        // and y afterwards. The last vertex stops one step short of the first, and drawPoly closes
        // the gap.
        float a = 2 * kPi * i / segments + angle;
        p[i] = {center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY};
    }
    drawPoly(p.data(), p.size(), true, color);
    if (drawLineToCenter)
        drawLine(p[0], center, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                          const Color4F& color)
{
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned segments,
                              const Color4F& color)
{
    if (segments == 0)
        return;
    Vec2 prev = origin;
    // Starts at 1 because `prev` already holds the origin; the last step has t = 1 and lands on
    // the destination. Halfway, the weights are 0.25, 0.5 and 0.25.
    for (unsigned i = 1; i <= segments; ++i)
    {
        float t = static_cast<float>(i) / segments, u = 1 - t;
        Vec2 p = origin * (u * u) + control * (2 * u * t) + destination * (t * t);
        drawLine(prev, p, color);
        prev = p;
    }
}

void DrawNode::drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                               const Vec2& destination, unsigned segments, const Color4F& color)
{
    if (segments == 0)
        return;
    Vec2 prev = origin;
    for (unsigned i = 1; i <= segments; ++i)
    {
        float t = static_cast<float>(i) / segments, u = 1 - t;
        // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
        Vec2 p = origin * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                 destination * (t * t * t);
        drawLine(prev, p, color);
        prev = p;
    }
}

void DrawNode::drawPoint(const Vec2& point, float pointSize, const Color4F& color)
{
    _points.push_back({point, toBytes(color), pointSize});
}

void DrawNode::drawPoints(const Vec2* points, size_t count, const Color4F& color)
{
    drawPoints(points, count, 1.0f, color);
}

void DrawNode::drawPoints(const Vec2* points, size_t count, float pointSize, const Color4F& color)
{
    if (!points)
        return;
    for (size_t i = 0; i < count; ++i)
        drawPoint(points[i], pointSize, color);
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, Color4B color)
{
    _triangles.push_back({a, color});
    _triangles.push_back({b, color});
    _triangles.push_back({c, color});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    Vec2 p[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(p, 4, color);
}

void DrawNode::drawSolidPoly(const Vec2* points, size_t count, const Color4F& color)
{
    if (!points || count < 3)
        return;
    Color4B c = toBytes(color);
    // A fan of count - 2 triangles around points[0], so a quad gives (0,1,2) and (0,2,3). It
    // matches the outline for convex polygons; a concave one needs splitting by the caller.
    for (size_t i = 1; i + 1 < count; ++i)
        addTriangle(points[0], points[i], points[i + 1], c);
}

void DrawNode::drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (!points || count < 3)
        return;
    // The fill goes first so that the border covers its edge.
    if (fillColor.a > 0)
        drawSolidPoly(points, count, fillColor);
    if (borderWidth > 0 && borderColor.a > 0)
        for (size_t i = 0; i < count; ++i)
            drawSegment(points[i], points[(i + 1) % count], borderWidth * 0.5f, borderColor);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX,
                               float scaleY, const Color4F& color)
{
    if (segments < 3)
        return;
    Color4B c = toBytes(color);
    // The first rim point; each step adds the triangle between the centre, the previous rim point
    // and the next, and the last step comes back round to this one.
    Vec2 prev{center.x + radius * std::cos(angle) * scaleX, center.y + radius * std::sin(angle) * scaleY};
    for (unsigned i = 1; i <= segments; ++i)
    {
        float a = 2 * kPi * i / segments + angle;
        Vec2 p{center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY};
        addTriangle(center, prev, p, c);
        prev = p;
    }
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               const Color4F& color)
{
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    if (radius > 0)
        drawSolidCircle(position, radius, 0.0f, circleSegments(radius), color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    // Written as a negation so that a NaN radius is refused as well.
    if (!(radius > 0))
        return;
    Vec2 d = (to - from).normalized();
    Color4B c = toBytes(color);
    // Without a direction there is no normal to widen along, so the segment becomes a dot.
    if (d == Vec2())
    {
        drawDot(from, radius, color);
        return;
    }
    // The normal scaled to the radius. From (0,0) to (10,0) with radius 2 it is (0,2), and the two
    // triangles cover the corners (0,2), (10,2), (10,-2) and (0,-2).
    Vec2 n{-d.y * radius, d.x * radius};
    addTriangle(from + n, to + n, to - n, c);
    addTriangle(from + n, to - n, from - n, c);
    // Round ends: half discs beyond each end.
    unsigned half = circleSegments(radius) / 2 + 1;
    float base = std::atan2(n.y, n.x);
    for (int end = 0; end < 2; ++end)
    {
        Vec2 centre = end == 0 ? from : to;
        // Each half turn begins on a long side of the quad and sweeps away from the segment. For a
        // segment pointing right, the cap at `from` runs from 90 to 270 degrees and the one at
        // `to` from 270 to 450.
        float start = end == 0 ? base : base + kPi;
        Vec2 prev = centre + Vec2(std::cos(start), std::sin(start)) * radius;
        for (unsigned i = 1; i <= half; ++i)
        {
            float a = start + kPi * i / half;
            Vec2 p = centre + Vec2(std::cos(a), std::sin(a)) * radius;
            addTriangle(centre, prev, p, c);
            prev = p;
        }
    }
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color)
{
    addTriangle(p1, p2, p3, toBytes(color));
}

// Gives each corner its own colour.
void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& c1, const Color4F& c2,
                            const Color4F& c3)
{
    _triangles.push_back({p1, toBytes(c1)});
    _triangles.push_back({p2, toBytes(c2)});
    _triangles.push_back({p3, toBytes(c3)});
}

void DrawNode::clear()
{
    _triangles.clear();
    _lines.clear();
    _points.clear();
}

// Replaces the alpha of shapes recorded so far instead of scaling it, so differing alphas are
// lost; shapes added later keep their own.
void DrawNode::setVertexOpacity(uint8_t opacity)
{
    for (ColorVertex& v : _triangles)
        v.color.a = opacity;
    for (ColorVertex& v : _lines)
        v.color.a = opacity;
    for (Point& p : _points)
        p.color.a = opacity;
}

// In the node's own coordinates, from vertex positions alone: line width and point size do not
// widen the box.
Rect DrawNode::getShapesBoundingBox() const
{
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto add = [&](Vec2 p, float pad) {
        // The first point sets the box, so (0,0) is not included unless a shape reaches it.
        if (!any)
        {
            x0 = p.x - pad, x1 = p.x + pad, y0 = p.y - pad, y1 = p.y + pad;
            any = true;
            return;
        }
        x0 = std::min(x0, p.x - pad), x1 = std::max(x1, p.x + pad);
        y0 = std::min(y0, p.y - pad), y1 = std::max(y1, p.y + pad);
    };
    for (const ColorVertex& v : _triangles)
        add(v.position, 0);
    for (const ColorVertex& v : _lines)
        add(v.position, 0);
    for (const Point& p : _points)
        add(p.position, 0);
    return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (_triangles.empty() && _lines.empty() && _points.empty())
        return;
    if (!_triangles.empty())
        renderer.drawTriangles(_triangles.data(), _triangles.size(), transform, _blendFunc);
    for (const Point& p : _points)
    {
        // Points keep their pixel size whatever the node's scale, as GL points do.
        Vec2 c = transform.apply(p.position);
        float h = p.size * 0.5f;
        // The centre is already transformed, hence the identity: size 4 at (10,10) covers 8 to 12
        // on both axes.
        renderer.drawRect(Rect(c.x - h, c.y - h, p.size, p.size), p.color, AffineTransform::identity(), _blendFunc);
    }
    for (size_t i = 0; i + 1 < _lines.size(); i += 2)
    {
        const ColorVertex &a = _lines[i], &b = _lines[i + 1];
        // One colour can go to the renderer's own line call.
        if (a.color == b.color)
        {
            renderer.drawLine(a.position, b.position, _lineWidth, a.color, transform, _blendFunc);
            continue;
        }
        // A line whose ends differ in colour: a thin quad of two smoothly coloured triangles, in pixels.
        Vec2 pa = transform.apply(a.position), pb = transform.apply(b.position);
        Vec2 d = (pb - pa).normalized();
        // Half the width to each side; taken after the transform, so the node's scale does not
        // change the thickness.
        Vec2 n{-d.y * _lineWidth * 0.5f, d.x * _lineWidth * 0.5f};
        // Both triangles carry a's colour at a's end and b's at the other, so the colour runs
        // along the line.
        ColorVertex quad[6] = {{pa + n, a.color}, {pb + n, b.color}, {pb - n, b.color},
                               {pa + n, a.color}, {pb - n, b.color}, {pa - n, a.color}};
        renderer.drawTriangles(quad, 6, AffineTransform::identity(), _blendFunc);
    }
}

} // namespace engine
