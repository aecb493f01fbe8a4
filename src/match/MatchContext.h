// Short names for the managers that the match flow talks to on nearly every line, and the few requests
// that all of its classes make. For the source files of this folder only.
#pragma once

#include "InGameUI/UIManager.h"
#include "InGameUI/hud/HUD.h"
#include "InGameUI/screens/UIARFBonusScreen.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"
#include "core/sound/SoundManager.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"
#include "world/effects/EffectMessageData.h"
#include "world/field/FieldManager.h"

inline WorldManager& TheWorld()
{
    return *WorldManager::GetInstance();
}

inline FieldManager& TheField()
{
    return *TheWorld().GetFieldManager();
}

inline GameStateManager& TheMatch()
{
    return *GameStateManager::GetInstance();
}

inline PlayManager& ThePlay()
{
    return *PlayManager::GetInstance();
}

inline ScoreManager& TheScore()
{
    return *ScoreManager::GetInstance();
}

inline SoundManager& TheSound()
{
    return SoundManager::GetInstance();
}

inline IGUI::UIManager& TheScreens()
{
    return *IGUI::UIManager::GetInstance();
}

inline UI_OutputData& TheSettings()
{
    return UI_OutputData::GetInstance();
}

inline PracticeRules& DrillRules()
{
    return Practice::GetInstance()->GetRules();
}

inline PracticeEvents& DrillEvents()
{
    return Practice::GetInstance()->GetEvents();
}

inline const VOTimers& AnnouncerDelays()
{
    return TuningData::GetInstance()->m_kGeneral.m_kVOTimers;
}

/// The head-up display, which the match creates when it first needs it.
HUD& TheHUD();

/// The lateral coordinate of the middle of the field.
constexpr float MIDFIELD_LATERAL = FIELD_WIDTH / 2.0f;
/// The first-down overlay's position while it is not shown.
constexpr float NO_OVERLAY = -1.0f;
/// The colour of the announcements across the screen.
constexpr ColorA ANNOUNCEMENT_COLOR{0.9f, 0.9f, 0.2f, 1.0f};

/// Asks for an effect of a side's map, or of the global one, under an instance name.
void StartEffect(const std::string& kType, const std::string& kInstance, int iMap);
/// The same, with the type as its instance name.
void StartEffect(const std::string& kType, int iMap);
void StopEffect(const std::string& kInstance);
bool IsAnyEffectActive();
/// Takes the announcement off the screen if it is of that kind.
void HideAnnouncement(IGUI::UIARFBonusScreen::Kind eKind);

/// Any number from 0 to 100, for a chance given in percent.
float RollPercent();

/// The ball carrier's side; the offense while nobody has the ball.
TeamSide GetCarrierSide();
/// The name of a side's quarterback as the screens show it, and as his sounds are named.
std::string GetQuarterbackName(TeamSide eSide);
const std::string& GetQuarterbackSoundName(TeamSide eSide);
/// False once a half has run out, when there is no next play to announce.
bool IsAnotherPlayComing();
