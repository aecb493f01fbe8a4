// The bot between the snap and the whistle.
#include "drive/players/Bot.h"

#include "Obstacle/ObstacleManager.h"
#include "characters/CharacterTuning.h"
#include "characters/Dog.h"
#include "characters/npc/NPCManager.h"
#include "characters/npc/NonPlayableCharacter.h"
#include "match/FootballPlay.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/WorldManager.h"
#include "world/collision/UniquePlayerTag.h"
#include "world/field/FieldManager.h"

namespace drive
{
namespace
{

// Distances in world units.
constexpr float OPEN_DISTANCE = 350.0f;     // a receiver with nobody nearer is open
constexpr float PRESSURE_DISTANCE = 300.0f; // a rusher this near hurries the throw
constexpr float JUKE_DISTANCE = 230.0f;
constexpr float SWERVE_DISTANCE = 700.0f;
constexpr float TACKLE_DISTANCE = 240.0f;
constexpr float SWITCH_MARGIN = 600.0f; // a team mate this much nearer to the carrier is the better dog
constexpr float OBSTACLE_DETOUR = 1500.0f;
constexpr float BOX_DETOUR = 1200.0f; // an item box this near is worth a few steps aside
constexpr float JUMP_DISTANCE = 330.0f;
constexpr float LOOK_AHEAD = 800.0f;

// The cosine of about 53 degrees, to either side.
constexpr float AHEAD_COSINE = 0.6f;
constexpr float SIDELINE_MARGIN_YARDS = 6.0f;
constexpr float LONGEST_LEAD_SECONDS = 1.0f;

constexpr int STEERING_SPEED = 90; // pixels a frame
constexpr int FLICK_SPEED = 40;
// Counted from the press, so the frames of the gesture itself are part of it.
constexpr int COOLDOWN_FRAMES = 25;

float GetDistance(const Character& first, const Character& second)
{
    return engine::Length(engine::Flatten(first.GetPosition() - second.GetPosition()));
}

// The team must have a player to find, since the result is dereferenced at once. Both callers pass
// a character of the other team, so nobody is found as his own nearest. The reported distance is
// dropped; callers measure with GetDistance.
const Character& FindNearest(const TeamManager& team, const Character& to)
{
    float distance = 0.0f;
    return *team.FindNearestPlayer(distance, to.GetPosition().x, to.GetPosition().z);
}

const Character& FindNearestOpponent(const Character& player)
{
    return FindNearest(*WorldManager::GetInstance()->GetTeam(OtherSide(player.GetTeam()->GetSide())), player);
}

// The direction must have unit length, or the dot product is no cosine to compare.
bool IsAhead(const Vec3& from, const Vec3& direction, const Vec3& point)
{
    return engine::Dot(direction, engine::Normalize(engine::Flatten(point - from))) > AHEAD_COSINE;
}

/// Toward the end zone, and back in from the sidelines.
Vec3 GetDownfield(const Character& runner)
{
    const FieldManager& field = *WorldManager::GetInstance()->GetFieldManager();
    FieldCoord spot = field.WorldToFieldCoordCore(runner.GetPosition());
    // Field coordinates are in yards, while LOOK_AHEAD is in world units.
    const float yards = LOOK_AHEAD / UNITS_PER_YARD;
    spot.fLongitudinal += runner.GetPlayDirection() == DIRECTION_NORTH ? yards : -yards;
    // A runner 2 yards from the sideline gets a point 6 yards in, so his way bends back toward the
    // field; further inside, the clamp changes nothing.
    spot.fLateral = std::clamp(spot.fLateral, SIDELINE_MARGIN_YARDS, FIELD_WIDTH - SIDELINE_MARGIN_YARDS);
    return engine::Normalize(engine::Flatten(field.FieldToWorld(spot, false) - runner.GetPosition()));
}

// Takes the first obstacle that fits, and so counts on the list being sorted by distance.
// fUserValue is read as that distance.
std::optional<TargetEntry> FindObstacleAhead(const Vec3& from, const Vec3& downfield)
{
    for (const TargetEntry& obstacle : ObstacleManager::GetInstance()->GetObstaclesByDistance(from))
    {
        if (obstacle.fUserValue < OBSTACLE_DETOUR && IsAhead(from, downfield, obstacle.kPosition))
            return obstacle;
    }
    return std::nullopt;
}

/// The nearest item box of a season field that lies ahead and is still to be had.
std::optional<Vec3> FindBoxAhead(const Vec3& from, const Vec3& downfield)
{
    std::optional<Vec3> nearest;
    const NPCManager* npcs = WorldManager::GetInstance()->GetNPCManager();
    if (!npcs)
        return nearest;
    // Starting from the limit lets one comparison do both jobs: within reach, and nearer than the
    // best so far.
    float nearestDistance = BOX_DETOUR;
    for (const Ref<NonPlayableCharacter>& npc : npcs->GetCharacters())
    {
        const float distance = engine::Length(engine::Flatten(npc->GetPosition() - from));
        if (UniquePlayerTag::IsPickup(npc->GetUniqueID()) && !npc->IsCollected() &&
            distance < nearestDistance && IsAhead(from, downfield, npc->GetPosition()))
        {
            nearest = npc->GetPosition();
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

// Picks the job by who has the ball. With no carrier, or a team mate as carrier, the dog runs to
// where a pass will come down, and after that to the ball itself. The comparisons depend on the
// order of the PlayState values.
void Bot::Play(const TeamManager& team)
{
    const Character* own = team.GetCharacterControlledBy(0);
    if (!own)
        return;

    const PlayState state = PlayManager::GetInstance()->GetState();
    const WorldManager& world = *WorldManager::GetInstance();
    const Character* carrier = world.GetBallCarrier();
    const Ball& ball = *world.GetFootball();

    // Tapped again in each such frame for as long as the treat is still held.
    if (own->GetHeldTreat() != TREAT_NONE && state >= PlayState::ReceiverPossession)
        m_hand->Tap(engine::Key::LeftAlt);

    if (carrier == own && state == PlayState::QBPossession)
        LookForReceiver(team, *own);
    else if (carrier == own && state >= PlayState::ReceiverPossession)
        Carry(*own);
    else if (carrier && carrier->GetTeam() != &team)
        Chase(team, *own, *carrier);
    else if (state == PlayState::BallPassed)
        SteerTo(ball.GetTargetPoint());
    else if (state > PlayState::BallPassed)
        SteerTo(ball.GetPosition());
}

/// The throw goes to the dog that barked last, so choosing a receiver is choosing a moment.
void Bot::LookForReceiver(const TeamManager& team, const Character& quarterback)
{
    constexpr int READY_BARK = 2; // the first one is only a warning
    const Dog* barker = team.GetBarkingDog();
    if (!barker || barker->GetBarkCount() < READY_BARK)
        return;
    // Counts changes of barker, not barks. With m_barksToWaitFor at 2, the barkers A, A, B count
    // 1, 1, 2, and the throw goes to B unless another reason comes earlier.
    if (std::exchange(m_lastBarker, barker) != barker)
        ++m_barksHeard;

    // On a play that is not a pass, the first ready bark is enough.
    const bool handsOff = team.GetChosenPlay()->GetType() != PlayType::Pass;
    const bool open = GetDistance(*barker, FindNearestOpponent(*barker)) > OPEN_DISTANCE;
    const bool hurried = GetDistance(quarterback, FindNearestOpponent(quarterback)) < PRESSURE_DISTANCE;
    if (handsOff || open || hurried || m_barksHeard >= m_barksToWaitFor)
        Click();
}

// The branches run from the most urgent to the least: juke, jump, swerve, item box, then obstacle
// or open field. During the cooldown the first two are passed over and the runner just steers.
void Bot::Carry(const Character& runner)
{
    const Vec3 position = runner.GetPosition();
    const Vec3 downfield = GetDownfield(runner);
    const Character& threat = FindNearestOpponent(runner);
    const float threatDistance = GetDistance(runner, threat);
    const bool threatAhead = IsAhead(position, downfield, threat.GetPosition());
    // The juke and the swerve both go to the side away from the threat; this relies on GetSide
    // pointing to the runner's right.
    const bool threatOnRight = engine::Dot(threat.GetPosition() - position, runner.GetSide()) > 0.0f;
    // Seen from up to 1500 units away, it is something to run to; the jump comes within 330. A
    // runner who is already on an obstacle does neither.
    const std::optional<TargetEntry> obstacle = FindObstacleAhead(position, downfield);
    const std::optional<Vec3> box = FindBoxAhead(position, downfield);

    // A threat this close sets off the juke even from behind; only the swerve asks whether it is
    // ahead.
    if (m_moveCooldown == 0 && threatDistance < JUKE_DISTANCE && !runner.IsOnObstacle())
        BeginGesture({threatOnRight ? -FLICK_SPEED : FLICK_SPEED, 0});
    else if (m_moveCooldown == 0 && obstacle && obstacle->fUserValue < JUMP_DISTANCE &&
             !runner.IsOnObstacle())
        BeginGesture({0, -FLICK_SPEED});
    else if (threatAhead && threatDistance < SWERVE_DISTANCE)
        SteerTo(position + (downfield + runner.GetSide() * (threatOnRight ? -0.7f : 0.7f)) * LOOK_AHEAD);
    else if (box)
        SteerTo(*box);
    else
        SteerTo(obstacle && !runner.IsOnObstacle() ? obstacle->kPosition : position + downfield * LOOK_AHEAD);
}

void Bot::Chase(const TeamManager& team, const Character& chaser, const Character& carrier)
{
    const float distance = GetDistance(chaser, carrier);
    // Ahead here means in front of the chaser's own nose, since the flick is the same whatever the
    // direction to the carrier.
    const bool inReach = distance < TACKLE_DISTANCE &&
                         IsAhead(chaser.GetPosition(), chaser.GetForward(), carrier.GetPosition());
    if (m_moveCooldown == 0 && inReach)
        return BeginGesture({0, -FLICK_SPEED});

    // At 1500 units from the carrier, a team mate at 850 brings a switch and one at 950 does not.
    // If the chaser is himself the nearest, the margin makes this false.
    if (m_moveCooldown == 0 && distance > GetDistance(FindNearest(team, carrier), carrier) + SWITCH_MARGIN)
    {
        m_hand->Tap(engine::Key::Space);
        // The cooldown is shared with the gestures, so a switch also puts off the next tackle, and
        // the bot does not flip between dogs frame by frame.
        m_moveCooldown = COOLDOWN_FRAMES;
    }
    const float runningSpeed = chaser.GetActiveCharacterTuning().kSpeed.fRunningSpeed;
    // Aims at where the carrier will be when the chaser could get there. At a running speed of
    // 500, a gap of 250 leads by half a second, while a gap of 900 is held to one second instead
    // of 1.8.
    SteerTo(carrier.GetPosition() +
            carrier.GetVelocity() * std::min(distance / runningSpeed, LONGEST_LEAD_SECONDS));
}

void Bot::SteerTo(const Vec3& point)
{
    // Called anew each frame, because the pixel that shows the point changes as the camera moves.
    m_hand->MoveToward(ToPointerPixel(point), STEERING_SPEED);
}

void Bot::BeginGesture(engine::Point flick)
{
    // Press, flick and release take a frame each: the press here, the other two in the next two
    // calls of Act.
    m_hand->Hold(engine::MouseButton::Left, true);
    m_gesture = Gesture{flick};
    m_moveCooldown = COOLDOWN_FRAMES;
}

void Bot::ContinueGesture()
{
    // The count goes up after the comparison, so the first call moves the mouse and the second
    // falls through to the release.
    if (m_gesture->frame++ == 0)
        return m_hand->Move(m_gesture->flick);
    m_hand->ReleaseButtons();
    m_gesture.reset();
}

} // namespace drive
