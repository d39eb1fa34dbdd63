/*
 * Swaps two entries field by field; a field added to CWordFound needs its swap here, or sorting
 * would leave it behind.
 */
#include "presentation/CWordFound.h"

#include <utility>

void CWordFound::Swap(CWordFound* a, CWordFound* b) {
    if (!a || !b || a == b)
        return;
    std::swap(a->m_Word, b->m_Word);
    std::swap(a->m_Button, b->m_Button);
    std::swap(a->m_x, b->m_x);
    std::swap(a->m_y, b->m_y);
    std::swap(a->m_Width, b->m_Width);
    std::swap(a->m_Highlight, b->m_Highlight);
    std::swap(a->m_InputOrder, b->m_InputOrder);
    std::swap(a->m_OnClick, b->m_OnClick);
}
