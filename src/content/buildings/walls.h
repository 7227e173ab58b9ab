#pragma once

#include <string_view>

#include "content/buildings/site.h"
#include "content/props/doors.h"

// A wall is written as a row of equal bays, from -x to +x or from -z to +z:
//
//     .  nothing          w  a window        W  a shop window      A  a tall arched window     F  a works window
//     v  a high vent      D  a door          o  an open doorway    G  an open gate for lorries

namespace kelmar::content::buildings {

/// The top of a ground floor: one low step up.
inline constexpr float FLOOR = 0.16f;
inline constexpr float WALL_THICKNESS = 0.26f;

/// How a building is finished.
struct Look {
    Finish wall{Pattern::Plaster, palette::PLASTER};
    Finish plinth{Pattern::Stone, palette::ROCK};
    Finish inside{Pattern::Plaster, palette::PLASTER};
    Finish floor{Pattern::Boards, palette::WOOD};
    Finish roof{Pattern::Tiles, palette::ROOF_TILE};
    /// The wall under a roof's end, where it differs.
    std::optional<Finish> gable;
    Color trim = palette::LINEN;
    std::optional<Color> shutters;
    DoorKind door = DoorKind::Panelled;
};

/// What closes a storey at the top.
enum class Above { Roof, Ceiling, Storey };

struct Storey {
    /// The outer faces of its walls.
    Rect plan;
    /// The front is at +z and the left at -x. An empty row leaves that wall out.
    std::string_view front = ".", back = ".", left = ".", right = ".";
    float floor = FLOOR;
    float height = 3;
    Above above = Above::Ceiling;
    /// A hole in its ceiling.
    std::optional<Rect> stairwell;

    float Top() const { return floor + height; }
};

/// Its walls and ceiling; one at ground level gets its floor and foundation too.
void AddStorey(Site& site, const Look& look, const Storey& storey);
/// A wall between two rooms, with its bays in order from `from`.
void AddPartition(Site& site, const Look& look, const Storey& storey, Vec2 from, Vec2 to, std::string_view bays);

} // namespace kelmar::content::buildings
