/*
 * Hands one registry to the clothes, the human ragdoll and the infected figures in turn, adding
 * nothing itself.
 */
#include "content/people/people.h"

#include "content/people/clothes/wardrobe.h"
#include "content/people/human_figure.h"
#include "content/people/infected_figure.h"

namespace kelmar::content {

void AddPeople(Resources& resources) {
    AddClothes(resources);
    AddHumanRagdoll(resources);
    AddInfectedFigures(resources);
}

} // namespace kelmar::content
