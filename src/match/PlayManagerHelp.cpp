// The hints that a side is given the first time that it meets each moment of a play.
#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "match/MatchContext.h"
#include "match/TextWrap.h"

#include <algorithm>

namespace
{
constexpr float LINE_WIDTH = 30.0f;
constexpr size_t MAX_MESSAGES = 3;

/// By HelpSituation.
constexpr std::string_view HELP_TEXTS[NUM_HELP_SITUATIONS][MAX_MESSAGES] = {
    {},
    {"- Click to start the Kick Meter..."},
    {"- Click again to set your accuracy. Then slide the Mouse up quickly to kick the Ball!"},
    {" - Move the Mouse to control your Bone.", "Use the Bone to direct your Dog to pick up the Ball!"},
    {" - Move the Mouse to control your Bone, and direct your dog toward the End Zone !",
     " Hold Right-Click to Walk, for tighter control of your dogs."},
    {" - Move the Mouse to control your Bone, and direct your dog toward the Ball Carrier!",
     "Holding Right-Click to Walk helps to control defensive dogs."},
    {"- Hold Left-Click and move the Mouse left or right to dodge.",
     "While holding Left-Click, your dog will stop chasing your Bone, and steer toward the Goal!",
     "If you don't have the Ball, holding Left-Click will steer you toward a defender, to block."},
    {" - Hold Left Click and move the Mouse left, right, or up to tackle.",
     "While holding Left-Click, your dog will stop chasing your Bone and steer toward the Ball Carrier."},
    {"- Click to Get Ready!"},
    {"- Click again to Hike the Ball!"},
    {"- Click again to throw the Ball.", "Dogs will bark when they are ready to catch the Ball.",
     "Move the Mouse to make your Quarterback shuffle in any direction."},
    {" - Press the Space Bar to switch control to a different dog.",
     "Hold Left-Click and move the Mouse left, right, or up for some doggy fun!"},
    {"- Left-Click to throw a Pass!"},
    {},
    {"Dogs will bark when they are ready to catch the Ball."},
    {"Each of your three receivers will bark at different times when they are ready for the Ball.  Throw "
     "when they are ready!"},
    {"It\x92s your opponent's turn to throw the Ball.  You will get to try again soon!"},
};

HelpSituation ChooseRunningHelp(TeamSide eSide)
{
    // One dog in the line-up that has held the control for two seconds is enough to move the whole
    // side from the steering hints to those for dodging and tackling.
    const bool bKnowsModifier =
        std::ranges::any_of(TheWorld().GetTeam(eSide)->GetLineup(),
                            [](const Character* pkPlayer) { return pkPlayer->m_kControl.bHeldTwoSeconds; });
    if (GetCarrierSide() == eSide)
        return bKnowsModifier ? HELP_DODGE : HELP_RUN_WITH_BALL;
    return bKnowsModifier ? HELP_TACKLE : HELP_CHASE_CARRIER;
}
} // namespace

int PlayManager::GetHelpMessageCount(HelpSituation eSit)
{
    // Unused entries are empty, so the first empty one marks the count. A full row has none, and
    // the search then stops at the row's end: HELP_DODGE gives 3, HELP_NONE gives 0.
    return static_cast<int>(std::ranges::find(HELP_TEXTS[eSit], std::string_view()) - HELP_TEXTS[eSit]);
}

HelpSituation PlayManager::GetHelpSituation(TeamSide eSide)
{
    if (TheWorld().GetTeam(eSide)->IsComputerControlled())
        return HELP_NONE;

    HelpSituation& eLast = m_aeLastHelp.at(eSide);
    // Forgetting the last hint here keeps it from counting as finished while help is switched off.
    if (!TheSettings().m_kOptions.m_iHelpText)
        return eLast = HELP_NONE;

    // A hint is done with when the side moves on after its last message.
    const HelpSituation eNow = ChooseHelpSituation(eSide);
    // A reference to the previous hint's progress, so it must be used before eLast is overwritten
    // below. ChooseHelpSituation also reads the previous hint and therefore runs first.
    int& iLastProgress = m_aaiHelpProgress[eLast][eSide];
    // HELP_GET_READY has one message, so its progress of 0 is already the last index. Moving on to
    // HELP_HIKE raises it to 1, its count, and the hint does not come back. HELP_DODGE must first
    // reach index 2. HELP_NONE has a last index of -1 and never matches.
    if (eNow != eLast && iLastProgress == GetHelpMessageCount(eLast) - 1)
        ++iLastProgress;
    return eLast = m_aaiHelpProgress[eNow][eSide] < GetHelpMessageCount(eNow) ? eNow : HELP_NONE;
}

HelpSituation PlayManager::ChooseHelpSituation(TeamSide eSide)
{
    const GameStateManager& kMatch = TheMatch();
    if (kMatch.GetState() != MatchState::PlayInProgress)
        return HELP_NONE;

    const bool bOffense = eSide == kMatch.GetOffenseSide();
    if (kMatch.IsKickoffPending() || kMatch.IsKickPlay())
    {
        // The receiving side is told to fetch the ball only until somebody has it.
        if (!bOffense)
            return TheWorld().GetBallCarrier() ? HELP_NONE : HELP_FETCH_KICK;
        // Compares by the order of PlayState, as does the range below, so moving a state in that
        // enum changes which hints appear.
        if (m_eState >= PlayState::PossessionToPassed)
            return HELP_NONE;
        return m_bKickMeterNotStarted ? HELP_START_KICK_METER : HELP_FINISH_KICK;
    }

    if (m_eState >= PlayState::OnTheLine && m_eState <= PlayState::QBPossession)
    {
        if (!bOffense)
            return HELP_DEFEND;
        if (m_eState == PlayState::OnTheLine)
            return HELP_GET_READY;
        return m_eState == PlayState::Cadence ? HELP_HIKE : HELP_THROW;
    }
    if (m_eState == PlayState::ReceiverPossession || m_eState == PlayState::DefenderPossession)
        return ChooseRunningHelp(eSide);
    return bOffense ? ChooseAfterPlayHelp(eSide) : HELP_NONE;
}

HelpSituation PlayManager::ChooseAfterPlayHelp(TeamSide eSide)
{
    // A one-line hint is offered only while its progress is below its last line, so the fumble hints and the
    // first hint after a pass never come up: after a pass the offense is told straight away that it may try
    // again.
    const HelpSituation eLast = m_aeLastHelp[eSide];
    const auto IsBelowLastLine = [&](HelpSituation eSit)
    { return m_aaiHelpProgress[eSit][eSide] < GetHelpMessageCount(eSit) - 1; };
    if ((m_uiEndOfPlayFlags & EOP_FUMBLE) || eLast == HELP_AFTER_FUMBLE || eLast == HELP_AFTER_FUMBLE_AGAIN)
    {
        if (IsBelowLastLine(HELP_AFTER_FUMBLE))
            return HELP_AFTER_FUMBLE;
        if (IsBelowLastLine(HELP_AFTER_FUMBLE_AGAIN))
        {
            m_aaiHelpProgress[HELP_AFTER_FUMBLE][eSide] = 0;
            return HELP_AFTER_FUMBLE_AGAIN;
        }
        return HELP_NONE;
    }
    if ((m_uiBallEvents & PLAY_EVENT_PASS_LANDED) || eLast == HELP_AFTER_INCOMPLETE ||
        eLast == HELP_AFTER_INCOMPLETE_AGAIN)
    {
        if (IsBelowLastLine(HELP_AFTER_INCOMPLETE))
            return HELP_AFTER_INCOMPLETE;
        // With one text and a progress of 0, this is 0 < 0, so the hint is offered.
        // GetHelpSituation lets it through while 0 < 1, and holds it back once the side has moved
        // on and the progress is 1.
        if (!IsBelowLastLine(HELP_AFTER_INCOMPLETE_AGAIN))
        {
            m_aaiHelpProgress[HELP_AFTER_INCOMPLETE][eSide] = 0;
            return HELP_AFTER_INCOMPLETE_AGAIN;
        }
    }
    return HELP_NONE;
}

HelpMessage PlayManager::GetHelpMessage(TeamSide eSide, HelpSituation eSit, int iMessageIndex)
{
    // Execution continues after a failed check, with the last message in place of the one asked
    // for. For a situation without texts that gives -1, which is caught below.
    if (!QM_ASSERT(iMessageIndex < GetHelpMessageCount(eSit)))
        iMessageIndex = GetHelpMessageCount(eSit) - 1;
    HelpMessage kMessage;
    // A situation without texts has none to show, and reading one would run before its table.
    if (iMessageIndex < 0)
        return kMessage;

    // The name takes the first line, which leaves four of the five for the wrapped text.
    kMessage.akLines[0] = GetQuarterbackName(eSide) + ":";
    // The longest hint needs a fifth line, and would otherwise end short of its last word.
    WrapText(HELP_TEXTS[eSit][iMessageIndex], LINE_WIDTH, std::span(kMessage.akLines).subspan(1),
             TextOverflow::RunOn);
    int& iProgress = m_aaiHelpProgress[eSit].at(eSide);
    // Showing an earlier message again must not lower the progress, or a finished hint would be
    // offered once more.
    iProgress = std::max(iProgress, iMessageIndex);
    return kMessage;
}
