// Tells a person after a play that their special ball was damaged or used up.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

namespace IGUI
{
class UIEndOfPlayScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_END_OF_PLAY;
    static UIEndOfPlayScreen* Create();

    UIEndOfPlayScreen();
    void Show(const UIObjectShowParams* pkParams) override;

private:
    void FillReport();

    UIContainerObject* m_pkBox = nullptr;
    UIObject* m_pkMessage = nullptr;
};
} // namespace IGUI
