/*
 * Prepares a world for human figures and dresses one by viewing cloth parts in turn.
 */
#include "support/dressed_figure.h"

#include "content/people/human_figure.h"
#include "content/people/people.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "support/survivor_figure.h"
#include "survivor/clothes/cosmetics.h"
#include "survivor/clothes/equipment_attacher.h"

namespace kelmar {

void PrepareForPeople(World& world) {
    PrepareForFigures(world);
    // Ragdoll bodies pass through one another.
    world.Provide<Physics>(world).SetLayersCollide(content::RAGDOLL_LAYER, content::RAGDOLL_LAYER, false);
    content::AddPeople(world.GetResources());
}

void Dress(Object& root, std::string_view changes) {
    // The trailing '-' keeps the first change a part of its own. Changes come after the usual
    // parts, so "Head B|Head_B3" is viewed later than "Head A|Head_A1".
    const std::string usual =
        "Head A|Head_A1-Sweat Shirt A|Sweat Shirt_A1-Pants C|Pants_C1-Boots A|Boots_A1-"
        "Empty Hands|Hands-Backpack E|Backpack_E1-";
    EquipmentAttacher& attacher = content::AddBodyParts(root);
    for (const std::string& part : Split(usual + std::string(changes), '-'))
        attacher.View(Cosmetics::GetCloth(part), Cosmetics::GetClothVariantFileName(part));
}

} // namespace kelmar
