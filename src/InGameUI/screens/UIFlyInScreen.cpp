/*
 * Stretches one button without a visual over the whole parent; its select event runs SkipFlight,
 * which hands the world's game clock to the script manager to stop the script.
 */
#include "InGameUI/screens/UIFlyInScreen.h"

#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "match/ScriptManager.h"
#include "world/WorldManager.h"

namespace IGUI
{
namespace
{
void SkipFlight()
{
    ScriptManager::GetInstance()->StopScript(WorldManager::GetInstance()->GetGameClock());
}

using UIEHOStopScript = UIEHOButtonAction<SkipFlight>;
} // namespace

UIFlyInScreen* UIFlyInScreen::Create()
{
    return UIManager::Build<UIFlyInScreen>();
}

UIFlyInScreen::UIFlyInScreen() : UIScreen(WhilePaused::BLOCK_INPUT)
{
    Add<UIButton>(FILL_PARENT)->RegisterEventHandleObj(MakeRef<UIEHOStopScript>(), EVENT_SELECT);
}
} // namespace IGUI
