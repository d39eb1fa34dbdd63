#pragma once
// One entry of a found-words list: the word, its button and where the button was last laid out. The list
// owns its entries and their buttons.

#include <string>

#include "engine/Connection.h"

namespace engine {
class GameObject;
}

class CWordFound {
public:
    // Exchanges everything two entries hold, the button and its click handler included, so that sorting
    // never has to touch a button's text, colour or handler. Nothing when either is missing.
    static void Swap(CWordFound* a, CWordFound* b);

    std::string m_Word;
    // The button made for this entry, a child of the list.
    engine::GameObject* m_Button = nullptr;
    // The button's top-left corner as last laid out, in the list's units.
    float m_x = 0;
    float m_y = 0;
    // The button's width after fitting it to its text.
    float m_Width = 0;
    // Added highlighted.
    bool m_Highlight = false;
    // How many entries the list held when this one was added.
    int m_InputOrder = 0;
    // The button's click handler; dropping the entry disconnects it.
    engine::Connection m_OnClick;
};
