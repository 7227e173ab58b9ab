#pragma once

#include "content/kit/shapes.h"

namespace kelmar::content {

/// A place on a `Form`: degrees round it (0 is the front and 90 the right), and the level along it.
using Spot = Vec2;

/// A cross-section of a bare form: its half width about `x`, and where its front and its back are along z.
struct Girth {
    float level;
    float side;
    float front;
    float back;
    float x = 0;
};

/// One ring of what is cut to fit over a form.
struct Course {
    float level;
    /// Metres above the form beneath.
    float ease = 0;
    /// From here to the next course, in place of the part's colour.
    std::optional<Color> color;
    /// Metres by which its points stray, as creased cloth does.
    float crumple = 0;
    /// Metres by which it is higher at the front, and lower at the back.
    float tilt = 0;
};

/// `count` angles at equal steps, from the front.
std::vector<float> Columns(int count);
/// An area of a form between two angles and two levels, with its lower corners cut off by `taper` (0..1).
Outline Area(Vec2 degrees, Vec2 levels, float taper = 0);
Outline Oval(Spot center, Vec2 radii, int sides = 6);

/// A tailor's dummy: the surface of a trunk, a limb or a head, on which garments are cut and their details placed.
/// A garment is a form again, so a pocket follows its creases. Every shape comes out skinned by the form's own rule,
/// which is why the layers move as one.
class Form {
public:
    using Binder = std::function<Binding(Vec3)>;

    /// The girths rise along y before `placement`, and `angles` rise from 0 to below 360. A `squareness` of 2 gives
    /// ellipses.
    Form(const std::vector<Girth>& girths, std::vector<float> angles, float squareness, Binder binder,
         const Placement& placement = {});

    /// A garment over this form, from the lowest course up. With no `angles` it has this form's.
    Form Cut(const std::vector<Course>& courses, const std::vector<float>& angles = {}) const;
    /// Each point is raised by the metres that `relief` gives for its spot, whose angle is in -180..180.
    Form Sculpted(const std::function<float(Spot)>& relief) const;

    Vec3 At(Spot spot, float lift = 0) const;
    Shape Surface(Ends ends = Ends::Open) const;
    /// A print, a stain, a seam: it lies flat on the surface.
    Shape Patch(const Outline& area, float lift = 0.002f) const;
    /// A pocket, a knee pad, hair: a patch with walls down to the surface.
    Shape Pad(const Outline& area, float thickness) const;
    /// A strap along a path, with its edges down to the surface.
    Shape Strap(const std::vector<Spot>& path, float width, float thickness) const;
    /// Stands a shape on the surface, with its z outwards and its y upwards.
    Shape Attach(const Shape& shape, Spot spot, float lift = 0) const;
    Shape Bound(const Shape& shape) const { return shape.Skinned(bind); }

private:
    struct Knot {
        Vec3 position{0};
        Vec3 normal{0};
    };

    Knot Sample(Spot spot) const;
    /// Splits the area along the surface's own edges. The points' positions are (degrees, level, 0).
    Shape Unfolded(const Outline& area) const;

    std::vector<float> columns;
    std::vector<float> levels;
    std::vector<std::optional<Color>> colors;
    /// Row by row.
    std::vector<Knot> knots;
    Binder bind;
};

} // namespace kelmar::content
