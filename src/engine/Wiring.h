#pragma once
// Wiring that fails loudly. A component whose scene must set a reference checks it once, when it wakes
// (its Awake, when the builder has wired it), and trusts it afterwards:
//
//     void CDlgShowSolutions::Awake() {
//         if (!engine::AllWired({VORKAL_REQUIRE(m_Game), VORKAL_REQUIRE(m_WordsFound)}))
//             SetEnabled(false);
//     }
//
// A missing reference logs one line naming it, its component's object and the file and line of the
// check: an error in debug builds and in scripted runs (so a test or a script fails), a warning
// otherwise. Optional references are not checked; their users test them where they are used.

#include <initializer_list>
#include <string_view>

namespace engine {

class Component;

// Whether a missing reference is logged as an error (true in debug builds, and set for scripted runs).
bool MissingReferencesAreErrors();
void SetMissingReferencesAreErrors(bool errors);

// Logs the missing reference `what` of `owner` unless `present`; returns `present`.
bool CheckReference(bool present, std::string_view what, const Component& owner, std::string_view file,
                    int line);

// Whether every check passed. Every check is made (and reports) first:
//     if (!engine::AllWired({VORKAL_REQUIRE(m_A), VORKAL_REQUIRE(m_B)})) SetEnabled(false);
inline bool AllWired(std::initializer_list<bool> checks) {
    for (bool check : checks) {
        if (!check)
            return false;
    }
    return true;
}

}  // namespace engine

// True when the reference (a pointer, or anything comparable with nullptr) is set; logs it otherwise.
#define VORKAL_REQUIRE(reference) \
    ::engine::CheckReference((reference) != nullptr, #reference, *this, __FILE__, __LINE__)
