#pragma once

#include <functional>
#include <vector>

#include "platform/core/picture.h"

/// Flat shapes with smooth edges. They are drawn on a sheet 100 units wide, with y pointing down; angles are degrees,
/// clockwise from the top.
namespace kelmar::content::flat {

inline constexpr Vec2 MIDDLE{50, 50};

class Figure {
public:
    /// `distanceToEdge` is negative inside, and never overstates how far the edge is.
    explicit Figure(std::function<float(Vec2)> distanceToEdge) : distance(std::move(distanceToEdge)) {}

    float DistanceTo(Vec2 point) const { return distance(point); }

    Figure Moved(Vec2 by) const;
    Figure Turned(float degrees, Vec2 about = MIDDLE) const;
    Figure Scaled(float factor, Vec2 about = MIDDLE) const;
    /// Together with its mirror image across the sheet's upright middle line.
    Figure Mirrored() const;
    /// That many, evenly round the middle.
    Figure Repeated(int count) const;
    /// Wider all round, which also rounds its corners.
    Figure Grown(float by) const;
    /// A line along its edge.
    Figure Edge(float width) const;
    /// In front of another, with a gap between them.
    Figure Over(const Figure& behind, float gap = 5) const;

private:
    std::function<float(Vec2)> distance;
};

Figure operator|(const Figure& a, const Figure& b);
Figure operator&(const Figure& a, const Figure& b);
Figure operator-(const Figure& a, const Figure& b);

Figure Disc(Vec2 center, float radius);
Figure Hoop(Vec2 center, float radius, float width);
/// A part of a hoop, with round ends.
Figure Arc(Vec2 center, float radius, float width, float from, float to);
Figure Slab(Vec2 min, Vec2 max, float cornerRadius = 0);
/// A line through the points, with round ends and joints.
Figure Stroke(std::vector<Vec2> points, float width);
/// What the points enclose.
Figure Patch(std::vector<Vec2> corners);
Figure Star(Vec2 center, float radius, int points = 5, float waist = 0.45f);

/// A picture that figures are painted on, each over those before.
class Sheet {
public:
    /// `height` is in the sheet's units.
    explicit Sheet(int pixelsAcross, float height = 100);

    Sheet& Paint(const Figure& figure, Color color = {});
    /// Blends from the top of the sheet to its bottom.
    Sheet& Paint(const Figure& figure, Color top, Color bottom);
    Sheet& Paint(const Figure& figure, const std::function<Color(Vec2)>& colorAt);

    /// Clear pixels take the first colour painted, so that no fringe shows when the picture is scaled.
    Picture Finished() const { return picture; }

private:
    Picture picture;
    bool blank = true;
};

} // namespace kelmar::content::flat
