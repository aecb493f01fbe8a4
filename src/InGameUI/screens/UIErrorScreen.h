// A message panel for a media error.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

namespace IGUI
{
class UIErrorScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_ERROR;
    static UIErrorScreen* Create();

    UIErrorScreen();
};
} // namespace IGUI
