#pragma once
// The game's look in one table: the palette by role, the type scale, the spacing, the control sizes and
// the corner radii. Every maker of the kit and every scene takes its colours and sizes from here; the
// backends draw what the components say. Sizes are in reference units (the 1080 x 1920 portrait canvas).
//
// Each text colour is named after the surface it is drawn on ("on..."), and the pairs are checked for
// contrast by the tests (4.5:1, 3:1 for large text): a new pair belongs in kTextPairs below.

#include <array>
#include <string_view>

#include "engine/Math.h"

namespace scenes::kit::theme {

using engine::Color;

// The three colours the game is known by.
inline constexpr Color kGreen = Color::FromRGBA8(95, 218, 147);
inline constexpr Color kOrange = Color::FromRGBA8(237, 153, 91);
inline constexpr Color kGreyBrown = Color::FromRGBA8(119, 110, 101);
inline constexpr Color kNavy = Color::FromRGBA8(36, 52, 82);

// Surfaces.
// Behind every screen.
inline constexpr Color kBackground = Color::FromRGBA8(49, 77, 121);
// Cards, bars and word buttons: darker than the background, so they read as raised pieces.
inline constexpr Color kSurface = kNavy;
// The pale sheet of reading dialogs (a definition) and of light controls (fields, dropdowns).
inline constexpr Color kPaper = Color::FromRGBA8(235, 235, 235);
// Dims what lies behind a dialog.
inline constexpr Color kScrim = Color::FromRGBA8(36, 52, 82, 235);
// Under a scroll view, so that a drag anywhere in it is caught.
inline constexpr Color kScrollTrack = Color(0, 0, 0, 0.15f);
// The band under the arrow at the end of a list that goes on past its view.
inline constexpr Color kScrollMark = Color::FromRGBA8(36, 52, 82, 220);

// Actions.
inline constexpr Color kPrimary = kGreen;
inline constexpr Color kSecondary = kGreyBrown;
inline constexpr Color kAccent = kOrange;

// Texts, by the surface they are drawn on.
inline constexpr Color kOnBackground = Color::White();
inline constexpr Color kOnSurface = Color::White();
inline constexpr Color kOnPaper = kNavy;
inline constexpr Color kOnPrimary = kNavy;
inline constexpr Color kOnSecondary = Color::White();
inline constexpr Color kOnAccent = kNavy;
// Captions, messages and secondary lines, on the background or a surface.
inline constexpr Color kMutedText = Color::FromRGBA8(235, 235, 235);
// Hints (an empty field's placeholder) on paper.
inline constexpr Color kMutedOnPaper = Color::FromRGBA8(96, 104, 118);
// Links and long reading text on paper (dark enough under a scroll view's track too).
inline constexpr Color kLinkOnPaper = Color::FromRGBA8(44, 72, 120);

// States.
// The newest found word, on a word button (the found-words list's highlight colour).
inline constexpr Color kFound = Color::FromRGBA8(255, 153, 91);
// The die a trace has reached last; the word being traced.
inline constexpr Color kSelected = kGreen;
// Little time left.
inline constexpr Color kWarning = kOrange;
// The option row of an open dropdown that is chosen now.
inline constexpr Color kSelectedRow = Color::FromRGBA8(200, 230, 255);

// Type scale (font sizes).
// The big figure of a dialog (the time left).
inline constexpr float kTextHero = 110;
inline constexpr float kTextDisplay = 96;
inline constexpr float kTextFigure = 84;
inline constexpr float kTextTitle = 64;
inline constexpr float kTextButton = 52;
inline constexpr float kTextBody = 48;
inline constexpr float kTextCaption = 44;
// Long reading text (a full definition).
inline constexpr float kTextReading = 40;
inline constexpr float kTextSmall = 36;
inline constexpr float kTextTiny = 32;
// From this size on a text is large (24 px in the 540 x 960 window the game opens in, half the reference
// canvas): it needs 3:1 of contrast instead of 4.5:1.
inline constexpr float kLargeTextSize = 48;

// Spacing.
inline constexpr float kSpaceXS = 8;
inline constexpr float kSpaceS = 16;
inline constexpr float kSpaceM = 24;
inline constexpr float kSpaceL = 40;
inline constexpr float kSpaceXL = 64;
// Between a screen's edge and its content.
inline constexpr float kScreenMargin = 40;

// Sizes of controls.
// The least height and width of anything a finger taps: 48 dp on the reference phone, whose 1080 pixels
// across at 420 dpi are the layout's 1080 units (48 x 420 / 160 = 126). TouchTargetTest holds every scene
// to it.
inline constexpr float kTouchTarget = 128;
inline constexpr float kTitleBarHeight = 170;
inline constexpr float kButtonHeight = kTouchTarget;
inline constexpr float kButtonWidth = 720;
inline constexpr float kControlHeight = kTouchTarget;
inline constexpr float kIconButtonSize = kTouchTarget;
// The icon's share of its button.
inline constexpr float kIconFraction = 0.6f;
// The switch as drawn; its touch target is kTouchTarget high.
inline constexpr float kToggleWidth = 150;
inline constexpr float kToggleHeight = 80;
inline constexpr float kLabelLineFactor = 1.4f;
// The space on each side of the word on a word chip.
inline constexpr float kWordChipPadding = 18;
inline constexpr float kScrollMarkWidth = 56;
// The trace line: its colour (the selected colour, translucent so the letters read through it) and its
// width as a share of a die's side.
inline constexpr Color kTraceLine = Color(kGreen.r, kGreen.g, kGreen.b, 0.6f);
inline constexpr float kTraceLineWidth = 0.16f;

// Corner radii.
inline constexpr float kRadiusControl = 20;
inline constexpr float kRadiusCard = 36;
inline constexpr float kRadiusSmall = 13;
// As round as the shorter side allows (a pill, a disc).
inline constexpr float kRadiusFull = 10000;

// Every text colour with the surface it is drawn on and the smallest size it is used at.
struct TextPair {
    std::string_view name;
    Color text;
    Color surface;
    float smallestSize;
};

inline constexpr std::array kTextPairs{
    TextPair{"text on background", kOnBackground, kBackground, kTextTiny},
    TextPair{"muted text on background", kMutedText, kBackground, kTextTiny},
    TextPair{"selected (typed word) on background", kSelected, kBackground, kTextBody},
    TextPair{"warning (countdown) on background", kWarning, kBackground, kTextDisplay},
    TextPair{"warning (rejected word) on background", kWarning, kBackground, kTextBody},
    TextPair{"text on surface", kOnSurface, kSurface, kTextTiny},
    TextPair{"muted text on surface", kMutedText, kSurface, kTextTiny},
    TextPair{"found word, grid of the day mark on surface", kFound, kSurface, kTextSmall},
    TextPair{"text on paper", kOnPaper, kPaper, kTextTiny},
    TextPair{"muted text on paper", kMutedOnPaper, kPaper, kTextTiny},
    TextPair{"link on paper", kLinkOnPaper, kPaper, kTextTiny},
    TextPair{"text on primary", kOnPrimary, kPrimary, kTextSmall},
    TextPair{"text on secondary", kOnSecondary, kSecondary, kTextSmall},
    TextPair{"text on accent", kOnAccent, kAccent, kTextSmall},
    TextPair{"text on a chosen dropdown row", kOnPaper, kSelectedRow, kTextSmall},
};

}  // namespace scenes::kit::theme
