/*
 * Gives the match code one-call answers and requests built on the managers: effects started and
 * stopped by message, the shared announcement screen, the ball's side and whether a half has run
 * out. Nothing is stored here; each call asks the managers afresh, so an answer holds only for
 * that moment.
 */
#include "match/MatchContext.h"

#include "characters/Character.h"
#include "core/app/PCVarnelApp.h"
#include "core/framework/MessageDispatcher.h"
#include "engine/base/Random.h"
#include "match/TeamConfiguration.h"
#include "world/effects/EffectManager.h"

namespace
{
void PostEffectMessage(const char* pcMessage, const std::string& kType, const std::string& kInstance,
                       int iMap)
{
    auto spData = std::make_unique<EffectMessageData>();
    spData->m_kEffectType = kType;
    spData->m_kInstanceName = kInstance;
    spData->m_iMap = iMap;
    MessageDispatcher::PostMessage(pcMessage, EffectManager::GetInstance(), std::move(spData));
}
} // namespace

HUD& TheHUD()
{
    // The instance is looked up again after the call, so CreateHUD has to have registered it by
    // the time it returns.
    if (!HUD::GetInstance())
        PCVarnelApp::GetInstance()->CreateHUD();
    return *HUD::GetInstance();
}

void StartEffect(const std::string& kType, const std::string& kInstance, int iMap)
{
    PostEffectMessage("Start Effect", kType, kInstance, iMap);
}

void StartEffect(const std::string& kType, int iMap)
{
    StartEffect(kType, kType, iMap);
}

void StopEffect(const std::string& kInstance)
{
    PostEffectMessage("Stop Effect", {}, kInstance, EFFECT_MAP_GLOBAL);
}

bool IsAnyEffectActive()
{
    return EffectManager::GetInstance()->GetActiveEffectCount() > 0;
}

void HideAnnouncement(IGUI::UIARFBonusScreen::Kind eKind)
{
    // The screen serves several kinds of announcement, so one that has since replaced the caller's
    // own is left alone.
    if (TheScreens().IsScreenShown(IGUI::SCREEN_ARF_BONUS) &&
        TheScreens().GetScreen<IGUI::UIARFBonusScreen>()->GetKind() == eKind)
        TheScreens().HideScreen(IGUI::SCREEN_ARF_BONUS);
}

float RollPercent()
{
    return engine::RandomUnit() * 100.0f;
}

TeamSide GetCarrierSide()
{
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    return pkCarrier && pkCarrier->GetTeam() ? pkCarrier->GetTeam()->GetSide() : TheMatch().GetOffenseSide();
}

std::string GetQuarterbackName(TeamSide eSide)
{
    return CharacterIDs::GetDisplayString(
        TheWorld().GetTeam(eSide)->GetConfiguration().GetTeamData().m_iQBID);
}

const std::string& GetQuarterbackSoundName(TeamSide eSide)
{
    return TheWorld().GetTeam(eSide)->GetConfiguration().GetQuarterbackDirString();
}

bool IsAnotherPlayComing()
{
    const int iQuarterIndex = TheScore().GetQuarterIndex();
    // With the clock at zero, quarter index 0 or 2 still has another quarter of the same half to
    // follow; 1, 3 and overtime do not.
    return TheScore().GetQuarterClock() > 0.0f || iQuarterIndex == 0 || iQuarterIndex == 2;
}
