#pragma once

#include "content/ui/builders.h"
#include "platform/core/scene_director.h"

namespace kelmar::content {

/// The title and the login window with its panels.
void AddSignInScreen(SceneBuild& scene);

/// Where the title and the cards stand, on the left of the backdrop.
Widget<> AddSignInColumn(Object& canvas, std::string name);
/// An inactive column under the title, as high as its contents, which hides the card that lies there.
Widget<ui::Image> AddCoveringCard(Object& column, std::string name, const Caption& heading);

} // namespace kelmar::content
