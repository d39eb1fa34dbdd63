#pragma once
// One row of the string table: a text in one language under its string id.

#include <string>

#include "core/CStringManager.h"

class CLocalizedString {
public:
    CLocalizedString(CStringManager::Lng Language, std::string TextIDstr, std::string LocalizedText)
        : m_Language(Language), m_TextIDstr(std::move(TextIDstr)), m_String(std::move(LocalizedText)) {}

    CStringManager::Lng m_Language;
    std::string m_TextIDstr;
    std::string m_String;
};
