#include "core/LocalizedLabel.h"

#include "core/CStringManager.h"
#include "engine/ui/Text.h"

void SetLocalizedText(engine::Text* label, std::string_view id) {
    CStringManager* strings = CStringManager::Instance();
    if (label && strings)
        label->SetText(strings->GetText(id));
}

std::string LocalizedText(std::string_view id) {
    CStringManager* strings = CStringManager::Instance();
    return strings ? strings->GetText(id) : std::string(id);
}
