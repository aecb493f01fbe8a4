// Where interface objects go: pixel rectangles, measured from the top-left corner of the display and laid
// out in fractions of a parent rectangle.
#pragma once

namespace IGUI
{
/// A point of a rectangle.
enum UIAnchor
{
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    MIDDLE_LEFT,
    CENTER,
    MIDDLE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT
};

struct UIPoint
{
    int iX = 0;
    int iY = 0;

    bool operator==(const UIPoint&) const = default;
};

struct UIRect
{
    int iX = 0;
    int iY = 0;
    int iWidth = 0;
    int iHeight = 0;

    /// The edges count as inside.
    bool Contains(UIPoint kPoint) const;

    bool operator==(const UIRect&) const = default;
};

/// Offsets and sizes are fractions of the parent's size. The default fills the parent.
struct UILayoutParams
{
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 1.0f;
    float fHeight = 1.0f;
    UIAnchor eParentAnchor = TOP_LEFT; ///< The point of the parent that the offsets start from.
    UIAnchor eOwnAnchor = TOP_LEFT;    ///< The point of the object that lands there.
};

constexpr UILayoutParams FILL_PARENT;

/// The layout of something that measures itself, such as a text.
constexpr UILayoutParams At(float fX, float fY, UIAnchor eParentAnchor, UIAnchor eOwnAnchor)
{
    return {fX, fY, 0.0f, 0.0f, eParentAnchor, eOwnAnchor};
}

constexpr UILayoutParams At(float fX, float fY, UIAnchor eAnchor)
{
    return At(fX, fY, eAnchor, eAnchor);
}

constexpr UILayoutParams CENTERED = At(0.0f, 0.0f, CENTER);

/// Moves a point from the top-left corner of a rectangle of the given size to its anchor.
UIPoint ApplyAnchor(UIPoint kPoint, UIAnchor eAnchor, int iWidth, int iHeight);

UIRect ComputeLayout(const UILayoutParams& kLayout, const UIRect& kParent);
} // namespace IGUI
