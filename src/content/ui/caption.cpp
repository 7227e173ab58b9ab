/*
 * Writes a caption's plain text, the English one if translated, then attaches any translations.
 */
#include "content/ui/caption.h"

#include "platform/ui/text.h"

namespace kelmar::content {

void Caption::ShowOn(ui::Text& label) const {
    label.SetText(plain);
    if (translations) label.GetObject().Add<MultiLanguage>(*translations);
}

} // namespace kelmar::content
