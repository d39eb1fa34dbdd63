#pragma once
// The settings page: game length, letter orientation, minimum word length, order of the found-words list,
// dictionary, and sound effects on or off, with a button that restores the defaults. Every change is
// stored the moment it is made and seen by the next game; the store is the only truth, so opening the
// page writes nothing. The back key returns to the main menu.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {
class Dropdown;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CPageSettings : public engine::Component {
public:
    engine::Dropdown* m_DropdownGameLength = nullptr;
    engine::Dropdown* m_DropdownLettersOrientation = nullptr;
    engine::Dropdown* m_DropdownWordLengthMin = nullptr;
    engine::Dropdown* m_DropdownSortingMethod = nullptr;
    engine::Dropdown* m_DropdownDictionary = nullptr;
    // The sounds button's picture; may be absent.
    engine::Image* m_ImageButtonSounds = nullptr;
    std::shared_ptr<engine::Sprite> m_SpriteSoundsOn;
    std::shared_ptr<engine::Sprite> m_SpriteSoundsOff;
    std::vector<std::string> m_DropdownGameLengthOptions;
    std::vector<std::string> m_DropdownLettersOrientationOptions;
    std::vector<std::string> m_DropdownWordLengthMinOptions;
    std::vector<std::string> m_DropdownSortingMethodOptions;
    std::vector<std::string> m_DropdownDictionaryOptions;
    engine::Text* m_UITextPageTitle = nullptr;
    engine::Text* m_UITextDurationTitle = nullptr;
    engine::Text* m_UITextOrientationTitle = nullptr;
    engine::Text* m_UITextMinLengthTitle = nullptr;
    engine::Text* m_UITextSortingOrderTitle = nullptr;
    engine::Text* m_UITextDictionaryLanguageTitle = nullptr;
    engine::Text* m_UITextSoundsTitle = nullptr;
    engine::Text* m_UITextDefaultSettings = nullptr;
    engine::Text* m_UITextPlay = nullptr;

    void ApplyLocalization();
    void OnDropboxGameLengthChanged();
    void OnDropdownLettersOrientationChanged();
    void OnDropdownMinimumWordLengthChanged();
    void OnDropdownSortingMethodChanged();
    void OnDropdownDictionaryChanged();
    void OnSoundOnOff();
    void OnDefaultSettings();
    // Changes are stored as they are made: there is nothing left to save.
    void OnSaveSettings() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SelectDictionary();
    void SetButtonSoundOnOff(bool OnOff);
};
