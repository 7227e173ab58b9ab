#include "content/maps/shelter_camp.h"
#include "content/screens/shelter/shelter_screens.h"
#include "content/ui/theme.h"
#include "platform/render/world_text.h"
#include "shelter/menu/shelter_signs.h"

namespace kelmar::content {
namespace {

/// Metres.
constexpr Vec2 MARGINS{0.24f, 0.16f};

WorldText& AddWriting(Object& board, float centimetres) {
    const TextStyle style{.size = centimetres, .minSize = centimetres / 2, .weight = FontWeight::Bold};
    WorldText& writing = board.AddChild("Writing").Add<WorldText>(style, NOTICE_BOARD_FACE - MARGINS);
    writing.color = palette::LINEN;
    return writing;
}

} // namespace

void AddShelterSigns(SceneBuild& scene, const ShelterCamp& camp) {
    ShelterSigns& signs = scene.Add("ShelterSigns").Add<ShelterSigns>();
    signs.developerMessageText = AddWriting(*camp.messageBoard, 12);
    signs.playerStatsText = AddWriting(*camp.statisticsBoard, 13);
    signs.colorSmoke = camp.colorSmoke;
}

} // namespace kelmar::content
