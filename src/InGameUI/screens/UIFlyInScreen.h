// An invisible button over the opening camera flight: a click anywhere skips it.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

namespace IGUI
{
class UIFlyInScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_FLY_IN;
    static UIFlyInScreen* Create();

    UIFlyInScreen();
};
} // namespace IGUI
