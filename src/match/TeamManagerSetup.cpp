// Lining the team up for its chosen play.
#include "characters/CharacterTuning.h"
#include "characters/Dog.h"
#include "characters/Human.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/GameplayConfiguration.h"
#include "match/FootballPlay.h"
#include "match/MatchContext.h"
#include "match/PlayOverlays.h"
#include "world/Football.h"

#include <algorithm>

namespace
{
/// Nobody lines up nearer than a yard to an end line.
constexpr float FIRST_YARD = 1.0f;
// Both bounds are yards counted from the south end line, so a spot at yard -3 is moved to yard 1.
constexpr float LAST_YARD = FIELD_LENGTH - 1.0f;
/// A player this far from the ball follows the bends of the field.
constexpr float FIELD_RELATIVE_DEPTH = 1000.0f;
// Beside the ball in the team's own frame: SetupDefense turns it by the heading at the line of
// scrimmage.
constexpr Vec3 SIDELINED_QUARTERBACK_OFFSET{-750.0f, 0.0f, 0.0f};
/// How long after the last bark a pass is still on.
constexpr float LAST_BARK_GRACE = 2.0f;

// The rotation holds only the team's heading at the spot. PlacePlayer multiplies the player's own
// angles onto it, while the position is already final in world space.
struct Stance
{
    Mat3 kRotation;
    Vec3 kPosition;
};

// The heading depends on the spot as well as on the direction, because the field bends. A spot
// taken elsewhere can give another rotation.
Mat3 FaceDownfield(const FieldCoord& kSpot, PlayDirection eDirection)
{
    return engine::RotationY(TheField().GetFieldHeading(kSpot, eDirection));
}

// Both names must match exactly. A formation with any other name gets neither the kick offsets of
// AdjustForKick nor, outside a kickoff or a punt, ball 0 in SetupPlay.
bool IsExtraPoint(const Formation& kFormation)
{
    return kFormation.GetName() == "ExtraPoint" || kFormation.GetName() == "ExtraPointFake";
}

// Turns the whole offset by the heading at the ball, so a formation keeps its shape even where the
// field bends.
Stance PlaceFromBall(const Vec3& kOffset, PlayDirection eDirection)
{
    const Mat3 kRotation = FaceDownfield(TheMatch().GetLineOfScrimmage(), eDirection);
    const Vec3 kPosition = TheMatch().GetLineOfScrimmagePoint() + kRotation * kOffset;
    const FieldCoord kSpot = TheField().WorldToFieldCoordCore(kPosition);
    // A point inside the bounds is returned as computed. Only one beyond them goes through field
    // coordinates, where its yard is clamped and its lateral place is kept.
    if (kSpot.fLongitudinal >= FIRST_YARD && kSpot.fLongitudinal <= LAST_YARD)
        return {kRotation, kPosition};
    return {kRotation, TheField().FieldToWorld(
                           {kSpot.fLateral, std::clamp(kSpot.fLongitudinal, FIRST_YARD, LAST_YARD)})};
}

// Takes the depth of the offset as yards along the field and only its x as a step sideways, at
// right angles to the heading at the player's own spot rather than at the ball.
Stance PlaceAlongField(const Vec3& kOffset, PlayDirection eDirection)
{
    // Yards count northward whichever way the team plays. With the ball at yard 30, a start ten
    // yards behind it is yard 20 for a team going north and yard 40 for one going south.
    const float fYardsNorth = (eDirection == DIRECTION_SOUTH ? -kOffset.z : kOffset.z) / UNITS_PER_YARD;
    FieldCoord kSpot = TheMatch().GetLineOfScrimmage();
    kSpot.fLongitudinal = std::clamp(kSpot.fLongitudinal + fYardsNorth, FIRST_YARD, LAST_YARD);
    const Vec3 kCenter = TheField().FieldToWorld(kSpot, true);
    const Mat3 kRotation = FaceDownfield(kSpot, eDirection);
    // The heading already turns with the team, so a second turn of the offset toward yard 0 would put the
    // player on the far side of his formation.
    return {kRotation, kCenter + kRotation * Vec3(kOffset.x, 0.0f, 0.0f)};
}

/// In the first lessons the defensive line watches from the south end line.
Stance PlaceOutOfTheWay(const Vec3& kOffset, PlayDirection eDirection)
{
    // Only the sideways part of the offset is used, mirrored for a team going south; the depth is
    // dropped and everyone stands at yard 0, outside the clamp of the other placements.
    const float fAcross = (eDirection == DIRECTION_SOUTH ? -kOffset.x : kOffset.x) / UNITS_PER_YARD;
    FieldCoord kSpot{MIDFIELD_LATERAL + fAcross, 0.0f};
    const Vec3 kPosition = TheField().CorridorFieldToWorld(kSpot);
    return {FaceDownfield(kSpot, eDirection), kPosition};
}
} // namespace

// Needs a chosen play, which is dereferenced on either side of the ball. The ball and the play's
// counters come first, then the receivers' rows, then the players, and users are assigned last
// because SetupPlayers takes the user from every player it places.
void TeamManager::SetupPlay()
{
    // Only SetupOffense sets this again, so it stays false for a defending team.
    m_bKickingPlay = false;
    for (Character* pkCharacter : m_aspRoster)
        pkCharacter->ResetToStart(false);
    // SetPlayOverlayMeshPositions counts up from here. Without the reset, SetOverlaysVisible would
    // also switch rows of an earlier play.
    m_iOverlaysPlaced = 0;
    m_bOverlaysShown = false;
    m_bScoredTouchdown = false;

    const bool bOffense = m_eRole == TeamRole::Offense;
    if (bOffense)
        SetupOffense();
    else
        SetupDefense();
    RecordReceivers();
    SetupPlayers();

    AssignControllers();
    // With fewer than two users the rows are coloured by receiver rank, which RecordReceivers has
    // stored by now.
    for (int i = 0; m_iControllerCount < 2 && i < NUM_RECEIVERS; ++i)
        SetOverlayColor(i, i);

    const GameStateManager& kMatch = TheMatch();
    // Cleared before the conditions below, so a user's team and a computer team on a kick both
    // start with no treat pending. Update reads the flag when the play reaches the line.
    m_bCpuWillThrowTreat = false;
    m_eCpuTreatChoice = TREAT_NONE;
    if (IsComputerControlled() && !kMatch.IsKickoffPending() && !kMatch.IsKickPlay() &&
        !TheWorld().GetGameplayConfiguration()->IsOffensePlaybookTestMode())
        ChooseCpuBallAndTreat();

    const Formation& kFormation = m_pkChosenPlay->GetFormation();
    // This follows the computer's choice, so for these kicks ball 0 replaces whatever ball was
    // selected.
    if (bOffense && (kMatch.IsKickoffPending() || IsExtraPoint(kFormation) || kFormation.GetName() == "Punt"))
        SelectBall(0);
    ClearSpecialAssignments();
}

void TeamManager::SetupDefense()
{
    Human& kQuarterback = *GetRosterQuarterback();
    const Mat3 kDownfield = FaceDownfield(TheMatch().GetLineOfScrimmage(), GetPlayDirection());
    kQuarterback.SetWorldTransform(engine::IDENTITY, TheMatch().GetLineOfScrimmagePoint() +
                                                         kDownfield * SIDELINED_QUARTERBACK_OFFSET);
    // Other defensive plays leave the counters alone.
    if (!m_pkChosenPlay->NameContains("blitz"))
        return;

    PlaySelections& kSelections = m_pkChosenPlay->GetSelections();
    ++kSelections.aiThisGame[m_eSide];
    ++kSelections.iThisPossession;
    // The count includes the present play and must exceed the limit: with a limit of 3, the fourth
    // blitz of the quarter is the first to be marked.
    const auto fThisQuarter = static_cast<float>(++kSelections.aiThisQuarter[m_eSide]);
    if (fThisQuarter > kQuarterback.GetActiveCharacterTuning().kTooMuchBlitz.kBlitz_Limit.fAmt_per_QT)
        TheMatch().MarkTooMuchBlitz();
}

void TeamManager::SetupOffense()
{
    // This has to come before the ball is made the match ball, or a spent one would go into play.
    if (GetCurrentBall()->GetSpecialState() == Ball::STATE_SPENT)
        SelectBall(0);
    MakeCurrentBallTheMatchBall();
    EquipCurrentLauncher(false);

    PlaySelections& kSelections = m_pkChosenPlay->GetSelections();
    const auto fThisGame = static_cast<float>(++kSelections.aiThisGame[m_eSide]);
    const auto fThisPossession = static_cast<float>(++kSelections.iThisPossession);
    const PlaySelectLimitTuning& kLimits =
        GetRosterQuarterback()->GetActiveCharacterTuning().GetTooMuchPlaySelectRow();
    // Either limit is enough. With 3 per possession and 8 per game, the fourth choice in one
    // possession is marked although the game count is only 4.
    if (fThisPossession > kLimits.fIfSelect_Poss || fThisGame > kLimits.fIfSelect_Game)
        TheMatch().MarkTooMuchPlaySelect();

    // ShowOverlays draws no play art while this is set.
    m_bKickingPlay = m_pkChosenPlay->NameContains("Punt") || m_pkChosenPlay->NameContains("Kick");
}

void TeamManager::RecordReceivers()
{
    PlayOverlays& kOverlays = PlayOverlays::GetInstance();
    for (const PlayerDescription& kPlayer : m_pkChosenPlay->GetPlayers())
    {
        // Rows count from the running back, who gets row 0. Positions before him come out negative
        // and are skipped.
        const int iRow = kPlayer.ePosition - PlayerPosition::RB;
        if (m_eRole == TeamRole::Offense && iRow >= 0 && iRow < NUM_RECEIVERS)
            kOverlays.SetReceiver(iRow, kPlayer.fBarkTime, kPlayer.iReceiverRank);
    }
    // A last bark at 3 seconds gives 5. The defence stores no rows but reads the same shared
    // overlays.
    m_fPlayArtTime = kOverlays.GetLastBarkTime() + LAST_BARK_GRACE;
}

void TeamManager::SetupPlayers()
{
    // A pre-bark time of this or more picks no barking dog.
    constexpr float LATEST_PRE_BARK = 10000.0f;
    float fEarliestBark = LATEST_PRE_BARK;
    for (const PlayerDescription& kDescription : m_pkChosenPlay->GetPlayers())
    {
        // The modulo folds position numbers of PLAYERS_ON_FIELD and above back onto the lineup's
        // slots.
        Character& kPlayer = *GetLineup()[kDescription.ePosition % PLAYERS_ON_FIELD];
        PlacePlayer(kDescription, kPlayer);
        // The list only grows here. ResetPlaySelection empties it, and without that between two
        // setups the receivers would be listed twice.
        if (m_eRole == TeamRole::Offense && kDescription.bReceiver)
            m_kEligibleReceivers.push_back(&kPlayer);
        kPlayer.SetupPlay(kDescription);

        Dog* pkDog = dynamic_cast<Dog*>(&kPlayer);
        // The earliest bark wins and a tie keeps the dog found first. Humans fail the cast, and a
        // negative time rules a dog out. If none qualifies, m_pkBarkingDog stays as it was.
        if (pkDog && pkDog->GetPreBarkTime() >= 0.0f && pkDog->GetPreBarkTime() < fEarliestBark)
        {
            fEarliestBark = pkDog->GetPreBarkTime();
            m_pkBarkingDog = pkDog;
        }
        kPlayer.SetControllingUser(NO_USER, false);
    }
}

void TeamManager::PlacePlayer(const PlayerDescription& kDescription, Character& kCharacter) const
{
    const PlayerStart& kStart = m_pkChosenPlay->GetFormation().GetStart(kDescription.ePosition);
    const bool bDefense = m_eRole != TeamRole::Offense;
    // The depth counts in both directions: a start at z -1200 follows the field, one at -600 is
    // placed from the ball. Defenders marked as receivers follow the field at any depth.
    const bool bFieldRelative = kStart.bFieldRelative ||
                                std::abs(kStart.kTranslation.z) >= FIELD_RELATIVE_DEPTH ||
                                (bDefense && kDescription.bReceiver);

    Stance kStance;
    // The order matters: a field-relative defender keeps his place even in a lesson without
    // defence, and only starts measured from the ball get the kick adjustment.
    if (bFieldRelative)
        kStance = PlaceAlongField(kStart.kTranslation, GetPlayDirection());
    else if (bDefense && DrillRules().bNoDefense)
        kStance = PlaceOutOfTheWay(kStart.kTranslation, GetPlayDirection());
    else
        kStance =
            PlaceFromBall(AdjustForKick(kDescription, kCharacter, kStart.kTranslation), GetPlayDirection());

    const Vec3& kAngles = kStart.kOrientation;
    // Read from the right: the player's own turns about x, y and z come first, and the team's
    // heading is applied last.
    kCharacter.SetWorldTransform(kStance.kRotation * engine::RotationZ(kAngles.z) *
                                     engine::RotationY(kAngles.y) * engine::RotationX(kAngles.x),
                                 kStance.kPosition);
}

Vec3 TeamManager::AdjustForKick(const PlayerDescription& kDescription, const Character& kCharacter,
                                Vec3 kOffset) const
{
    const bool bExtraPoint = m_eRole == TeamRole::Offense && IsExtraPoint(m_pkChosenPlay->GetFormation());
    if (kDescription.ePosition == PlayerPosition::QB && (bExtraPoint || TheMatch().IsKickoffPending()))
    {
        // Each kicker has his own run-up.
        const KickAnimData& kKick = kCharacter.GetConfig()->m_kModel.m_kKickAnimData;
        // The setup offsets are in yards and are added to the formation's start, in the ball's
        // frame before it is turned.
        kOffset += Vec3(kKick.m_fSetupOffsetX, 0.0f, kKick.m_fSetupOffsetZ) * UNITS_PER_YARD;
    }
    else if (kDescription.ePosition == PlayerPosition::RB && bExtraPoint)
    {
        // The holder stands sideways, with the ball in his mouth in front of the kicker.
        kOffset.x = -kCharacter.GetBallHoldOffset().z;
    }
    return kOffset;
}

void TeamManager::ResetPlaySelection()
{
    m_pkChosenPlay = nullptr;
    // Without a practice driver no lesson forces a play, and asking for its rules would make one.
    if (m_eSide == SIDE_AWAY && Practice::Exists() && DrillRules().bForcedPlayPending)
    {
        PracticeRules& kRules = DrillRules();
        m_pkChosenPlay = Practice::GetInstance()->GetLessonPlay();
        // A play forced once clears the request; otherwise it stays pending and the next reset
        // forces the lesson's play again.
        kRules.bForcedPlayPending = !kRules.bForcedPlayOnce;
    }
    m_pkBarkingDog = nullptr;
    m_kEligibleReceivers.clear();
}
