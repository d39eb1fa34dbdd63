// The shorthand in which the definition files store French definitions that only name a form of another
// word: "@" + code (+ qualifier or person) + base word. Also the ranking of definition lines.

#include <string>

#include "engine/platform/Services.h"
#include "words/CWikiDictionary.h"
#include "words/TextTrim.h"

namespace {

// Forms whose base word starts right after the code.
std::string_view FormText(char code) {
    switch (code) {
        case 'F':
            return "Féminin pluriel de ";
        case 'M':
            return "Masculin pluriel de ";
        case 'N':
            return "Pluriel de ";
        case 'f':
            return "Féminin singulier de ";
        case 'a':
            return "Participe présent du verbe ";
        default:
            return {};
    }
}

// Past participle qualifiers, after the code b.
std::string_view ParticipleText(char qualifier) {
    switch (qualifier) {
        case ' ':
            return "du verbe ";
        case '1':
            return "masculin singulier du verbe ";
        case '2':
            return "féminin singulier du verbe ";
        case '3':
            return "masculin pluriel du verbe ";
        case '4':
            return "féminin pluriel du verbe ";
        default:
            return {};
    }
}

// Tenses of conjugated forms; the code is followed by a person digit.
std::string_view TenseText(char code) {
    switch (code) {
        case 'c':
            return " du présent";
        case 'e':
            return " de l'imparfait";
        case 'g':
            return " du passé simple";
        case 'k':
            return " du présent du subjonctif";
        case 'm':
            return " de l'imparfait du subjonctif";
        case 'o':
            return " du présent du conditionnel";
        case 'r':
            return " de l'impératif";
        case 't':
            return " du futur";
        default:
            return {};
    }
}

std::string_view PersonText(char digit) {
    switch (digit) {
        case '1':
            return "Première personne du singulier";
        case '2':
            return "Deuxième personne du singulier";
        case '3':
            return "Troisième personne du singulier";
        case '4':
            return "Première personne du pluriel";
        case '5':
            return "Deuxième personne du pluriel";
        case '6':
            return "Troisième personne du pluriel";
        default:
            return {};
    }
}

void WarnUnexpanded(std::string_view def) {
    std::string line = "WARNING: Définition à décompresser";
    line += def;
    engine::LogWarning(line);
}

// The base word: the stored text from `from` on, trimmed; "" when the text is shorter.
std::string_view BaseWord(std::string_view def, std::size_t from) {
    return from < def.size() ? TrimWhiteSpace(def.substr(from)) : std::string_view{};
}

}  // namespace

std::string CWikiDictionary::DecompressDefinition(std::string_view def) {
    if (def.empty() || def[0] != '@')
        return std::string(def);
    // "@" alone, or a code that needs a third character without one, cannot be expanded.
    if (def.size() < 2) {
        WarnUnexpanded(def);
        return {};
    }
    const char code = def[1];
    std::string expanded;

    if (const std::string_view form = FormText(code); !form.empty()) {
        expanded = form;
        expanded += BaseWord(def, 2);
        return expanded;
    }

    if (code == 'b') {
        const std::string_view qualifier = def.size() > 2 ? ParticipleText(def[2]) : std::string_view{};
        if (qualifier.empty()) {
            WarnUnexpanded(def);
            return {};
        }
        expanded = "Participe passé ";
        expanded += qualifier;
        expanded += BaseWord(def, 3);
        return expanded;
    }

    if (const std::string_view tense = TenseText(code); !tense.empty()) {
        if (def.size() < 3) {
            WarnUnexpanded(def);
            return {};
        }
        // An unknown person still expands, without its person text.
        const std::string_view person = PersonText(def[2]);
        if (person.empty())
            WarnUnexpanded(def);
        expanded = person;
        expanded += tense;
        expanded += " du verbe ";
        expanded += BaseWord(def, 3);
        return expanded;
    }

    WarnUnexpanded(def);
    return {};
}

int CWikiDictionary::GetDefinitionHeuristic(std::string_view Def) {
    int score = (!Def.empty() && Def[0] == '@') ? 900 : 1000;
    if (Def.find("(Vieilli)") != std::string_view::npos)
        score -= 380;
    if (Def.find("(Désuet)") != std::string_view::npos)
        score -= 400;
    return score;
}
