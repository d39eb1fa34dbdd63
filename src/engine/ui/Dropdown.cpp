#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine {

void Dropdown::SetValueWithoutNotify(int value) {
    const int last = static_cast<int>(options.size()) - 1;
    m_Value = std::clamp(value, 0, std::max(0, last));
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    const int before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before)
        onValueChanged.Invoke(m_Value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& newOptions) {
    options.insert(options.end(), newOptions.begin(), newOptions.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText)
        return;
    const bool valid = m_Value >= 0 && static_cast<std::size_t>(m_Value) < options.size();
    captionText->SetText(valid ? options[static_cast<std::size_t>(m_Value)].text : std::string());
}

void Dropdown::Show() {}
void Dropdown::Hide() {}
void Dropdown::OnPointerClick(const PointerEventData&) {}
void Dropdown::Start() {
    RefreshShownValue();
}
void Dropdown::OnDisable() {
    Selectable::OnDisable();
}
void Dropdown::OnDestroy() {}

}  // namespace engine
