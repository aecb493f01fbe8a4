/*
 * Turns a fractional layout into a pixel rectangle with two uses of ApplyAnchor: one finds the
 * spot on the parent, the other steps back from it to the object's top-left corner.
 */
#include "InGameUI/UILayout.h"

namespace IGUI
{
namespace
{
constexpr int ANCHORS_PER_ROW = 3;

int Scale(int iLength, float fFraction)
{
    return static_cast<int>(static_cast<float>(iLength) * fFraction);
}
} // namespace

bool UIRect::Contains(UIPoint kPoint) const
{
    return kPoint.iX >= iX && kPoint.iX <= iX + iWidth && kPoint.iY >= iY && kPoint.iY <= iY + iHeight;
}

UIPoint ApplyAnchor(UIPoint kPoint, UIAnchor eAnchor, int iWidth, int iHeight)
{
    if (eAnchor < TOP_LEFT || eAnchor > BOTTOM_RIGHT)
        return kPoint;
    // CENTER is 4, so column 1 and row 1: half the width and half the height are added.
    const int iColumn = eAnchor % ANCHORS_PER_ROW;
    const int iRow = eAnchor / ANCHORS_PER_ROW;
    return {kPoint.iX + iWidth * iColumn / 2, kPoint.iY + iHeight * iRow / 2};
}

UIRect ComputeLayout(const UILayoutParams& kLayout, const UIRect& kParent)
{
    UIPoint kSpot =
        ApplyAnchor({kParent.iX, kParent.iY}, kLayout.eParentAnchor, kParent.iWidth, kParent.iHeight);
    kSpot.iX += Scale(kParent.iWidth, kLayout.fX);
    kSpot.iY += Scale(kParent.iHeight, kLayout.fY);

    const int iWidth = Scale(kParent.iWidth, kLayout.fWidth);
    const int iHeight = Scale(kParent.iHeight, kLayout.fHeight);
    // Negative sizes step back: a 320 by 240 object centred on (320, 240) gets its corner at (160,
    // 120).
    const UIPoint kCorner = ApplyAnchor(kSpot, kLayout.eOwnAnchor, -iWidth, -iHeight);
    return {kCorner.iX, kCorner.iY, iWidth, iHeight};
}
} // namespace IGUI
