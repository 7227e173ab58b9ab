/*
 * Builds the models of the salvaged resources in millimetres, standing on y = 0. Many details are
 * laid on a surface by making them slightly larger or deeper than what they cover, so that faces
 * do not coincide. `AddCog` and `AddTin` are shared parts that add to the caller's model.
 * `Salvage` pairs the build functions with item ids, which need rows in items/resources.json.
 */
#include "content/items/supplies/supplies.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// Upright and facing +z, about the origin.
void AddCog(Model& m, Vec3 center, float radius, int teeth, Color color) {
    Outline outline;
    const float pitch = 360 / static_cast<float>(teeth);
    for (int i = 0; i < teeth; ++i) {
        const float at = pitch * static_cast<float>(i);
        // Nine teeth give a pitch of 40 degrees: the first tip runs from 0 to 12.8 at full radius,
        // the root from 18.4 to 34.4 at 0.78 of it. The outline joins the ends of the arcs
        // directly, which makes the sloping flanks.
        outline = Joined({outline, Arc({0, 0}, radius, at, at + pitch * 0.32f, 1),
                          Arc({0, 0}, radius * 0.78f, at + pitch * 0.46f, at + pitch * 0.86f, 1)});
    }
    m.Add(ExtrudeFront(outline, 18).At(center), color);
    m.Add(Rod(center - FORWARD * 12.0f, center + FORWARD * 12.0f, radius * 0.42f, 10), color.Shaded(0.8f));
    // The bore is no hole but a dark rod, 0.5 longer than the hub at either end so that it shows.
    m.Add(Rod(center - FORWARD * 12.5f, center + FORWARD * 12.5f, radius * 0.24f), SOOT);
}

Model MetalParts() {
    Model m;
    AddCog(m, {26, 66, -10}, 66, 9, STEEL);
    AddCog(m, {-66, 40, 0}, 40, 7, RUST);
    m.Within({{4, 15, 50}, Euler(0, 14, 0)}, [&] {
        m.Add(Rod({-44, 0, 0}, {46, 0, 0}, 8), STEEL);
        m.Add(Rod({44, 0, 0}, {58, 0, 0}, 16, 6), CHROME);
        m.Add(Rod({-30, 0, 0}, {-16, 0, 0}, 16, 6), BRASS);
    });
    return m;
}

Model FabricParts() {
    Model m;
    const std::array colors{DENIM, FADED_RED, CANVAS};
    for (size_t i = 0; i < colors.size(); ++i) {
        const auto layer = static_cast<float>(i);
        // A length of cloth folded once, seen from its end.
        const Outline fold =
            Joined({{{-70, 0}}, Arc({56, 15}, 15, -90, 90, 4), {{-62, 28}, {-62, 17}, {50, 15.5f}, {-70, 13}}});
        // Layers are 29 apart but about 30 thick, so they touch. Going up they shorten from 150 to
        // 126 and turn from -24 to 4 degrees.
        m.Add(ExtrudeSide(fold, 150 - 12 * layer).Turned(0, 14 * layer - 24, 0).At(0, 29 * layer, 0), colors[i]);
    }
    m.Add(Lathe({{22, 0}, {22, 7}, {12, 7}, {12, 51}, {22, 51}, {22, 58}}, 10).At(10, 87, 0), PALE_WOOD);
    // Fills the reel from the top of the lower flange at 94 to the underside of the upper one at
    // 138.
    m.Add(Cylinder(18, 44, 10).At(10, 94, 0), SIGNAL_RED);
    m.Add(Limb({-30, 84, 20}, {-52, 150, 20}, 1, 2.4f, 4), CHROME);
    return m;
}

Model Tools() {
    Model m;
    m.Within({{0, 104, 10}, Euler(0, 0, 42)}, [&] {
        m.Add(Limb({0, -126, 0}, {0, 104, 0}, 13, 10), PALE_WOOD);
        m.Add(Rod({0, -130, 0}, {0, -50, 0}, 14.5f), SIGNAL_RED.Shaded(0.85f));
        m.Add(ExtrudeFront({{40, 88}, {40, 120}, {-16, 122}, {-48, 108}, {-70, 76}, {-42, 94}, {-16, 88}}, 26, 3),
              IRON);
        m.Add(Rod({38, 104, 0}, {58, 104, 0}, 19), STEEL);
    });
    // Leans the other way about the same height and 20 further back, so that the two tools cross
    // one behind the other.
    m.Within({{0, 104, -10}, Euler(0, 0, -42)}, [&] {
        const Outline jaw =
            Joined({Arc({0, 104}, 36, -66, 58, 4), {{14, 104}, {0, 96}, {-14, 104}}, Arc({0, 104}, 36, 122, 246, 4)});
        m.Add(ExtrudeFront(Joined({{{-11, -92}, {11, -92}}, jaw}), 10, 2), CHROME);
        m.Add(Torus(20, 14, 8, 4).Turned(90, 0, 0).At(0, -110, 0), CHROME);
    });
    return m;
}

Model Wire() {
    Model m;
    // The spool is built upright and tipped over by 90 degrees. Its height of 60 is the flanges'
    // radius, so it rests on them.
    m.Within({{0, 60, 0}, Euler(0, 18, 90)}, [&] {
        for (const float y : {-46.0f, 38.0f}) m.Add(Cylinder(60, 8, 14, 2).At(0, y, 0), FADED_BLUE);
        m.Add(Cylinder(14, 94, 8).At(0, -47, 0), SOOT);
        std::vector<Vec2> turns;
        // Fifteen points zigzag between radii 42 and 47, about 5.4 apart, from one flange's inner
        // face at -38 to the other's at 38. The ridges stand for windings.
        for (int i = 0; i <= 14; ++i) turns.emplace_back(i % 2 == 0 ? 42 : 47, -38 + 76 * static_cast<float>(i) / 14);
        m.Add(Lathe(turns, 12), COPPER.Shaded(1.1f));
    });
    m.Add(Tube(Curve({{14, 80, 36}, {18, 44, 58}, {8, 6, 78}, {-34, 3, 92}, {-64, 12, 76}, {-84, 40, 80}}), 3, 4),
          COPPER.Shaded(1.2f));
    return m;
}

Model Glass() {
    Model m;
    const Color pane = Lerp(GLASS, SIGNAL_BLUE, 0.2f).Shaded(1.15f);
    m.Within({{-26, 0, -26}, Euler(-6, 0, 0)}, [&] {
        m.Add(ExtrudeFront({{-84, 0}, {70, 0}, {70, 206}, {-10, 206}, {-24, 168}, {-46, 176}, {-54, 130}, {-84, 112}},
                           6, 2),
              Paint(pane, 0.02f, 0.3f));
        m.Add(ExtrudeFront({{-70, 30}, {-70, 58}, {30, 186}, {52, 186}}, 6.6f), SNOW.Shaded(1.2f));
        m.Add(ExtrudeFront({{-56, 18}, {-46, 18}, {56, 148}, {56, 161}}, 6.6f), SNOW.Shaded(1.2f));
    });
    m.Add(Lathe({{26, 0}, {31, 6}, {31, 104}, {24, 124}, {11, 144}, {10, 186}, {13, 188}, {13, 196}}, 10).At(52, 0, 30),
          Color::Hex(0x4d9460));
    m.Add(Cylinder(31.6f, 48, 10).At(52, 36, 30), CANVAS);
    m.Add(ExtrudePlan({{-90, 30}, {-30, 24}, {-66, 76}}, 5, 1), pane);
    return m;
}

Model Chemicals() {
    Model m;
    m.Add(Lathe({{52, 0}, {58, 8}, {34, 66}}, 12).At(-28, 0, 30), TOXIC);
    m.Add(Lathe({{34, 66}, {16, 108}, {16, 140}, {20, 144}}, 12).At(-28, 0, 30), GLASS.Shaded(1.3f));
    m.Add(Limb({-28, 140, 30}, {-28, 162, 30}, 13, 16), CARDBOARD);
    m.Within({{44, 0, -34}}, [&] {
        m.Add(Lathe({{44, 0}, {48, 6}, {48, 126}, {38, 148}, {20, 156}, {20, 168}}, 10), LINEN);
        m.Add(Cylinder(24, 20, 10, 2).At(0, 166, 0), SIGNAL_RED);
        m.Within({{13, 72, 45}, Euler(0, 18, 0)}, [&] {
            m.Add(ExtrudeFront({{-31, -2}, {31, -2}, {0, 52}}, 6), SOOT);
            m.Add(ExtrudeFront({{-24, 2}, {24, 2}, {0, 44}}, 7), SIGNAL_YELLOW);
            m.Add(Box({5, 17, 8}).At(0, 22, 0), SOOT);
            m.Add(Box({5, 5, 8}).At(0, 8, 0), SOOT);
        });
    });
    return m;
}

Model Batteries() {
    Model cell;
    cell.Add(Cylinder(17, 40, 12).Smoothed(35), POLYMER);
    cell.Add(Cylinder(17, 20, 12).At(0, 40, 0).Smoothed(35), SIGNAL_GREEN.Shaded(0.85f));
    cell.Add(Lathe({{15, 60}, {15, 61}, {5.5f, 61}, {5.5f, 65}}, 10), CHROME);
    cell.Add(ExtrudeFront({{3, 5}, {1, 18}, {7, 18}, {-3, 36}, {-1, 23}, {-7, 23}}, 2).At(0, 0, 16), SIGNAL_YELLOW);

    Model m;
    m.Add(cell, {{-19, 0, 4}, Euler(0, 15, 0)});
    m.Add(cell, {{19, 0, -4}, Euler(0, 15, 0)});
    return m;
}

void AddTin(Model& m, Vec3 at, float radius, float height, Color label) {
    // The rims stand out by 1 at foot and top; the last two points turn the upper one in and down
    // by 3, which leaves a raised edge.
    m.Add(Lathe({{radius + 1, 0},
                 {radius + 1, 3},
                 {radius, 3},
                 {radius, height - 3},
                 {radius + 1, height - 3},
                 {radius + 1, height},
                 {radius - 2, height},
                 {radius - 2, height - 3}},
                12)
              .At(at),
          CHROME);
    // Leaves 8 of bare metal at either end: 96 long on the tin of 112. The height must exceed 16.
    m.Add(Cylinder(radius + 0.5f, height - 16, 12).At(at + UP * 8.0f).Smoothed(35), label);
    m.Add(Torus(8, 3, 8, 3).At(at + Vec3{0, height - 2, radius * 0.4f}), STEEL);
}

Model Food() {
    Model m;
    AddTin(m, {26, 0, -16}, 40, 112, MUSTARD);
    // A tomato on the tall tin, and a fish on the flat one.
    m.Add(Ellipsoid({22, 20, 7}, 8, 4).Turned(0, 18, 0).At(37, 58, 20), SIGNAL_RED);
    m.Add(Cone(9, 9, 5).At(38, 75, 22), LEAF);
    AddTin(m, {-40, 0, 40}, 44, 48, FADED_BLUE);
    // Placed on the front, turned about the tin's axis and only then moved to the tin; turning
    // last would swing it round the model's origin.
    m.Add(ExtrudeFront({{-22, 0}, {-10, 9}, {4, 7}, {12, 1}, {21, 8}, {21, -8}, {12, -1}, {4, -7}, {-10, -9}}, 10)
              .At(0, 24, 39)
              .Turned(0, 18, 0)
              .At(-40, 0, 40),
          SNOW);
    return m;
}

Model Fuel() {
    const Color paint = SIGNAL_RED.Shaded(0.88f);
    Model m;
    m.Add(ExtrudeFront({{-170, 0}, {170, 0}, {170, 340}, {96, 410}, {60, 390}, {-120, 390}, {-134, 450}, {-170, 450}},
                       160, 14),
          paint);
    // Two bars cross on each face, 3 proud of the can's 160. The block after them is deeper still
    // and covers the crossing.
    for (const float angle : {-48.0f, 48.0f})
        m.Add(Box({330, 24, 166}, 5).Turned(0, 0, angle).At(0, 190, 0), paint.Shaded(0.72f));
    m.Add(Box({96, 110, 170}, 6).At(0, 190, 0), paint);
    for (const float z : {-46.0f, 46.0f}) m.Add(Tube({{-140, 436, z}, {30, 446, z}, {72, 392, z}}, 12), paint);
    m.Add(Rod({118, 362, 0}, {158, 406, 0}, 30), IRON);
    m.Add(Rod({152, 400, 0}, {168, 418, 0}, 38), SIGNAL_YELLOW);
    return m;
}

Model ElectronicParts() {
    Model m;
    m.Within({{0, 42, 0}, Euler(42, 0, 0)}, [&] {
        m.Add(Box({150, 4, 110}, 1), Color::Hex(0x2f7a4a));
        m.Add(Box({44, 7, 44}, 1.5f).At(-22, 5, 0), RUBBER);
        m.Add(Box({20, 7.6f, 20}).At(-22, 5, 0), STEEL);
        // One bar serves as a leg on both sides: at 58 long it sticks out 7 past either edge of
        // the chip, which is 44 wide.
        for (int i = -2; i <= 2; ++i) {
            const float at = 8 * static_cast<float>(i);
            m.Add(Box({58, 3, 3.4f}).At(-22, 3, at), CHROME);
            m.Add(Box({3.4f, 3, 58}).At(-22 + at, 3, 0), CHROME);
        }
        // Nine contacts from -56 to 56, thicker than the board by 0.6 so that they show above and
        // below it.
        for (int i = -4; i <= 4; ++i) m.Add(Box({8, 4.6f, 13}).At(14 * static_cast<float>(i), 0, 48), BRASS);
        for (const float z : {-8.0f, 0.0f, 8.0f}) m.Add(Box({60, 4.6f, 2}).At(38, 0, z), BRASS);
        m.Add(Box({40, 6, 14}).At(42, 4, 26), RUBBER);
        for (const float x : {28.0f, 56.0f}) {
            m.Add(Cylinder(11, 28, 8).At(x, 0, -34), SIGNAL_BLUE);
            m.Add(Cylinder(9, 1, 8).At(x, 28, -34), CHROME);
        }
        m.Add(Cylinder(5, 12, 6, 2).At(-62, 0, -40), SIGNAL_RED);
        m.Add(Rod({-44, 6, -42}, {-12, 6, -42}, 4.5f, 6), TAN);
    });
    return m;
}

} // namespace

std::vector<SupplyDesign> Salvage() {
    // The order here does not set the catalogue's; `orderIndex` comes from the row's place in its
    // table.
    return {{"metalParts", MetalParts},
            {"fabricParts", FabricParts},
            {"tools", Tools},
            {"wire", Wire},
            {"glass", Glass},
            {"chemicals", Chemicals},
            {"batteries", Batteries},
            {"food", Food},
            {"fuel", Fuel},
            {"electronicParts", ElectronicParts}};
}

} // namespace kelmar::content
