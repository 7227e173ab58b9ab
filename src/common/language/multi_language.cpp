/*
 * Picks a label's translation by the loaded table's own index, since the stored one may be no
 * language.
 */
#include "common/language/multi_language.h"

#include "common/language/languages.h"
#include "platform/ui/text.h"

namespace kelmar {

void MultiLanguage::ChangeLanguage() {
    const Ref<ui::Text> textField = GetObject().Get<ui::Text>();
    if (textField && Languages::Language) textField->SetText(texts.at(Languages::Language->indexID));
}

} // namespace kelmar
