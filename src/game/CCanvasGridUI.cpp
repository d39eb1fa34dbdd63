/*
 * Builds a four by four grid of letter dice, keeps each die's letter and screen placement in
 * m_CellsArray, and answers touch and word searches from it. Awake chooses the angles and perhaps
 * random letters, and the first Update runs Init, which creates the dice; most queries and changes
 * return early until then. Letters pass through LetterImageFor, so the stored letter and the
 * picture come from the same choice. Screen positions are measured again before a touch is matched
 * or path centres are returned, because the canvas can move after the dice are built.
 */
#include "game/CCanvasGridUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Services.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Without a random service the minimum is returned, so random angles all become 0 and random
// letters all become 'A'.
int RandomRange(int minInclusive, int maxExclusive) {
    engine::Random* random = engine::GetServices().random;
    return random ? random->Range(minInclusive, maxExclusive) : minInclusive;
}

void ApplySprite(engine::GameObject* die, const std::string& path) {
    if (!die)
        return;
    auto* image = die->GetComponent<engine::Image>();
    if (!image)
        return;
    engine::Resources* resources = engine::GetServices().resources;
    // A failed load still replaces the old sprite with null, so the die does not keep showing its
    // previous letter.
    image->sprite = resources ? resources->LoadSprite(path) : nullptr;
    if (!image->sprite)
        engine::LogWarning("Missing letter image: " + path);
}

// The letters whose turned shapes look like other letters (M and W, N and Z).
bool HasUnderlinedVariant(char c) {
    return c == 'M' || c == 'N' || c == 'W' || c == 'Z';
}

}  // namespace

// Returns the letter together with its path because unsupported characters are replaced: a
// lower-case 'e' gives 'A' and the picture of A. Callers store the returned letter, not the one
// they passed in.
CCanvasGridUI::LetterImage CCanvasGridUI::LetterImageFor(char c, bool underline) {
    if (c == '?')
        return {'?', "letters/letter_question"};
    if (c == ' ')
        return {' ', "letters/letter_empty"};
    if (c < 'A' || c > 'Z')
        c = 'A';
    std::string path = std::string("letters/letter_") + c;
    if (underline && HasUnderlinedVariant(c))
        path += "_underline";
    return {c, std::move(path)};
}

// Four dice and three gaps fill the side. With side 400, scale 1 and gap 8, a die is 94 and the
// step 102, so centres run from -153 to 153 and the outer edges fall at -200 and 200.
CCanvasGridUI::Layout CCanvasGridUI::ComputeLayout(float side, float scaleFactor, float gap) {
    const float dieSize = (side * scaleFactor - 3 * gap) * 0.25f;
    const float step = gap + dieSize / scaleFactor;
    return {dieSize, step, -1.5f * step};
}

void CCanvasGridUI::Awake() {
    m_CellsArray = {};
    m_LettersAngles.fill(0);
    const int orientation = settings::Read(settings::kLettersOrientation);
    m_RotateDices = orientation > 0;
    // A forced vertical orientation wins over both the setting and forced random turns; the angles
    // then stay at the zeros filled in above.
    if ((orientation > 0 || m_ForceRandomOrientation) && !m_ForceVerticalOrientation)
        RandomLettersOrientation();
    if (m_InitWithRandomLetters) {
        m_Letters.assign(kCellCount, 'A');
        for (char& c : m_Letters)
            c = static_cast<char>('A' + RandomRange(0, 26));
    }
}

void CCanvasGridUI::Update() {
    // Building waits for the first Update, so letters, angles and a cell template set after Awake
    // still take effect.
    if (m_FirstUpdate) {
        m_FirstUpdate = false;
        Init();
    }
    // One sprite is loaded per frame to spread the cost, the last one queued first. The path is
    // dropped even without a resources service, so the queue always drains.
    if (!m_PreloadPaths.empty()) {
        if (engine::Resources* resources = engine::GetServices().resources)
            resources->LoadSprite(m_PreloadPaths.back());
        m_PreloadPaths.pop_back();
    }
}

void CCanvasGridUI::PreloadLetters(std::string_view Letters) {
    // The same condition as in Init and ShowLetter, so the queued paths are the ones the dice will
    // ask for.
    const bool underline = m_RotateDices && !m_ForceVerticalOrientation;
    for (char c : Letters) {
        std::string path = LetterImageFor(c, underline).spritePath;
        if (std::find(m_PreloadPaths.begin(), m_PreloadPaths.end(), path) == m_PreloadPaths.end())
            m_PreloadPaths.push_back(std::move(path));
    }
}

float CCanvasGridUI::CanvasScaleFactor() const {
    const engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas)
        canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float s = canvas ? canvas->scaleFactor() : 1.0f;
    // Callers divide by this factor, so zero and negative values become 1.
    return s > 0 ? s : 1.0f;
}

// A letter string that is too short shows '?' on the remaining dice.
char CCanvasGridUI::LetterAt(int k) const {
    return k < static_cast<int>(m_Letters.size()) ? m_Letters[static_cast<std::size_t>(k)] : '?';
}

void CCanvasGridUI::Init() {
    if (m_InitReady)
        return;
    // Init must run only once: it divides m_SpaceBetweenCells in place and creates the dice, so a
    // second run would shrink the gap again and duplicate them.
    m_InitReady = true;

    const float s = CanvasScaleFactor();
    m_CanvasScaleFactor = s;
    m_SpaceBetweenCells /= s;
    const engine::Rect rect = rectTransform().rect();
    const Layout layout = ComputeLayout(std::min(rect.width, rect.height), s, m_SpaceBetweenCells);

    if (m_Letters.size() != static_cast<std::size_t>(kCellCount))
        engine::LogWarning("Grid letters: expected 16, got " + std::to_string(m_Letters.size()));
    const DieTemplate& factory = m_CellTemplate ? m_CellTemplate : DieTemplate(MakeDie);
    const bool underline = m_RotateDices && !m_ForceVerticalOrientation;

    for (int r = 0; r < kNbCellsPerSide; ++r) {
        for (int c = 0; c < kNbCellsPerSide; ++c) {
            // Row-major index: column 2 of row 1 is cell 6. FindPath uses the same formula.
            const int k = c + r * kNbCellsPerSide;
            const int turn = m_ForceVerticalOrientation ? 0 : m_LettersAngles[static_cast<std::size_t>(k)];

            // Made at the scene root and moved under the grid keeping its world placement, so that the die
            // is drawn at its own size whatever the canvas scale.
            engine::GameObject* die = engine::Instantiate(factory, nullptr);
            if (!die) {
                engine::LogError("Die template built nothing");
                continue;
            }
            die->SetName("Cell_" + std::to_string(k));
            engine::RectTransform& t = die->rectTransform();
            t.localRotationZ = static_cast<float>(turn) * 90.0f;
            t.SetParent(&gameObject(), true);
            t.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, layout.dieSize);
            t.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, layout.dieSize);
            t.anchoredPosition = {layout.firstCentre + static_cast<float>(c) * layout.step,
                                  layout.firstCentre + static_cast<float>(r) * layout.step};
            // Keeping the world placement while changing parent can leave a compensating local
            // scale; a world-space canvas needs it reset so that the die scales with the canvas.
            if (m_CanvasWorldSpace)
                t.localScale = {1, 1, 1};

            const LetterImage shown = LetterImageFor(LetterAt(k), underline);
            ApplySprite(die, shown.spritePath);

            CCell& cell = m_CellsArray[static_cast<std::size_t>(k)];
            cell.Set(die, c, r, shown.letter, {}, {}, turn);
            // The centre and size were passed empty above; they can only be measured once the die
            // is parented, sized and placed.
            MeasureCell(cell);
        }
    }
}

void CCanvasGridUI::MeasureCell(CCell& cell) {
    if (!cell.m_Die)
        return;
    const engine::RectTransform& t = cell.m_Die->rectTransform();
    const auto corners = t.GetWorldCorners();
    // The midpoint of two opposite corners is the centre whatever the die's turn. A quarter turn
    // can make a corner difference negative, hence the absolute values.
    const engine::Vec3 worldCentre = (corners[0] + corners[2]) * 0.5f;
    const engine::Vec3 extent{std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y),
                              0};
    cell.m_CenterPosition = t.WorldToScreenPoint(worldCentre);
    // The extent is a length, not a point: subtracting the projected origin removes the
    // translation and leaves the size on screen.
    cell.m_Size = t.WorldToScreenPoint(extent) - t.WorldToScreenPoint({0, 0, 0});
}

void CCanvasGridUI::MeasureCells() {
    if (!m_InitReady)
        return;
    for (CCell& cell : m_CellsArray)
        MeasureCell(cell);
}

void CCanvasGridUI::ShowLetter(int k) {
    const LetterImage shown = LetterImageFor(LetterAt(k), m_RotateDices && !m_ForceVerticalOrientation);
    CCell& cell = m_CellsArray[static_cast<std::size_t>(k)];
    cell.m_Letter = shown.letter;
    ApplySprite(cell.m_Die, shown.spritePath);
}

// Reuses the existing dice and leaves their angles alone. A call before Init is ignored and its
// letters are not kept.
void CCanvasGridUI::ChangeAllLetters(std::string_view NewLetters) {
    if (!m_InitReady)
        return;
    m_Letters = std::string(NewLetters);
    if (m_Letters.size() != static_cast<std::size_t>(kCellCount))
        engine::LogWarning("Grid letters: expected 16, got " + std::to_string(m_Letters.size()));
    for (int k = 0; k < kCellCount; ++k)
        ShowLetter(k);
}

// Changes only the stored angles, which Init reads while building. Call it after Awake, which
// resets them, and before the first Update; dice already built do not turn.
void CCanvasGridUI::SetLettersRotationFromCells(std::span<const CCell> Cells) {
    const std::size_t n = std::min(Cells.size(), m_LettersAngles.size());
    for (std::size_t i = 0; i < n; ++i)
        m_LettersAngles[i] = Cells[i].m_Angle;
}

void CCanvasGridUI::RandomLettersOrientation() {
    for (int& angle : m_LettersAngles)
        angle = RandomRange(0, 4);
}

// The returned pointer refers to an element of m_CellsArray, so the grid keeps ownership; it is
// null when no die is hit.
CCell* CCanvasGridUI::GetCell(engine::Vec3 posScreenSpace, bool InteriorMargins) {
    if (!m_InitReady)
        return nullptr;
    // The screen may have changed since the layout (a resized window, another density, a moved or turned
    // canvas): a touch is matched against where each die is drawn now.
    MeasureCells();
    for (CCell& cell : m_CellsArray) {
        if (cell.IsInsideDrawnDie(posScreenSpace.xy(), InteriorMargins))
            return &cell;
    }
    return nullptr;
}

void CCanvasGridUI::ResetAllCellsStatus() {
    for (CCell& cell : m_CellsArray)
        cell.SetStatus(CCell::ECellStatus::Default);
}

std::optional<std::vector<int>> CCanvasGridUI::FindPath(std::string_view word) const {
    // Each die may be used once, so a word longer than the grid cannot fit; an empty word has no
    // first letter to compare.
    if (!m_InitReady || word.empty() || word.size() > m_CellsArray.size())
        return std::nullopt;
    std::vector<int> path;
    std::array<bool, kCellCount> used{};
    // Depth-first search with backtracking, passed to itself because a lambda cannot call itself
    // by name. On entry path.size() is the index of the letter to match, and it stays below the
    // word's length because a full path returns at once.
    auto extend = [&](auto& self, int k) -> bool {
        const CCell& cell = m_CellsArray[static_cast<std::size_t>(k)];
        if (used[static_cast<std::size_t>(k)] || cell.m_Letter != word[path.size()])
            return false;
        used[static_cast<std::size_t>(k)] = true;
        path.push_back(k);
        if (path.size() == word.size())
            return true;
        for (int dj = -1; dj <= 1; ++dj) {
            for (int di = -1; di <= 1; ++di) {
                const int i = cell.m_i + di, j = cell.m_j + dj;
                // Diagonals count as neighbours. Checking column and row separately stops a step
                // off the right edge from wrapping: column 4 of row 0 would otherwise become cell
                // 4, the start of row 1.
                if ((di || dj) && i >= 0 && i < kNbCellsPerSide && j >= 0 && j < kNbCellsPerSide &&
                    self(self, i + j * kNbCellsPerSide))
                    return true;
            }
        }
        // Undoing both the path and the mark lets another route use this die, and leaves them
        // empty for the next starting die after a failure.
        path.pop_back();
        used[static_cast<std::size_t>(k)] = false;
        return false;
    };
    // Starting dice are tried in index order and the first complete path wins, even if the word
    // can be traced in several ways.
    for (int k = 0; k < kCellCount; ++k) {
        if (extend(extend, k))
            return path;
    }
    return std::nullopt;
}

std::optional<std::vector<engine::Vec2>> CCanvasGridUI::FindPathCentres(std::string_view word) {
    const std::optional<std::vector<int>> path = FindPath(word);
    if (!path)
        return std::nullopt;
    MeasureCells();
    std::vector<engine::Vec2> centres;
    for (int index : *path)
        centres.push_back(m_CellsArray[static_cast<std::size_t>(index)].m_CenterPosition);
    return centres;
}
