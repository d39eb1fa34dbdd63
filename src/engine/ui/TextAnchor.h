/*
 * Names nine anchor positions and splits each into a horizontal and a vertical fraction, which
 * layout code multiplies by the free space.
 */
#pragma once

namespace engine {

// Where text (or a layout's children) sits inside a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 = left, 0.5 = centre, 1 = right.
inline float HorizontalFraction(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        // The three right-hand anchors end up here.
        default:
            return 1;
    }
}

// 0 = bottom, 0.5 = middle, 1 = top.
inline float VerticalFraction(TextAnchor a) {
    // The fraction counts upwards, so code placing text down from the top edge, as Text::Layout
    // does, uses one minus it. The lower anchors fall to the default.
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 1;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        default:
            return 0;
    }
}

}  // namespace engine
