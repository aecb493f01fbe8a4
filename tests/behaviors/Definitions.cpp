/*
 * Builds one sample definition as XML text for each BehaviorType, in the order of the enumeration.
 * Shared pieces of XML in Fragments are put together into the inner elements of each type, in two
 * maps that GetOwnElements joins into one. GetSampleDefinitions then wraps each entry in a
 * Behavior element that carries the type's name. The list is made on the first call and shared by
 * all later ones.
 */
#include "behaviors/Definitions.h"

#include <map>

namespace
{

// Calls element with 0 up to count - 1 and joins the results in that order; a count of zero gives
// an empty string.
std::string Repeat(int count, const std::function<std::string(int)>& element)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += element(i);
    return text;
}

/// Pieces that the definitions of several types share.
struct Fragments
{
    // Numbers are given without trailing zeros, so that a longer written form such as 0.250000
    // still begins with them when a test compares prefixes.
    std::string wait = "<Wait Time='0.25'/>";
    std::string pose = "<ChangePose AnimState='DogIdle' TransType='2'/>";
    std::string point = "<Point SpeedMult='0.5'>100, 0, 300</Point>";
    // Members are initialized in the order of their declaration, so each piece has to stand below
    // the ones it is built from. Moved above point, this one would read a string that does not
    // exist yet.
    std::string aim = "<GoToPoint CompleteDist='2'>" + point + "</GoToPoint>";
    std::string aimAtTarget = aim + "<AimToTarget Position='WR1'/>";
    std::string pursue = aimAtTarget + "<AimInterceptTarget CompleteTime='0.5'/>";
    std::string go = "<GoToPoint ActiveAnimName='DogRunning' CompleteDist='2'>" + point + "</GoToPoint>";
    std::string list = go + "<GoToPointList>" + point + point + "</GoToPointList>";
    std::string goToTarget = go + "<GoToTarget Position='WR2'/>";
    std::string follow = goToTarget + "<FollowTarget DeactiveAnimName='DogIdle' DeactiveDist='3'/>";
    // The three steps stand in the order in which a coverage keeps them: ChangePose, Wait,
    // FollowTarget. Another order would be reported as wrong data.
    std::string cover = "<ManCoverage><Behavior Type='ChangePose'>" + pose +
                        "</Behavior><Behavior Type='Wait'>" + wait +
                        "</Behavior><Behavior Type='FollowTarget'>" + follow + "</Behavior></ManCoverage>";
    std::string post = "<PostMsgBehavior Destination='1' Msg='woof'/>";
    std::string event = "<SoundEvent Event='Play_Whistle'/>";
    std::string turn = "<TurnToPoint TurnRate='4'/>";
    std::string twoWay =
        "<Switch><SwitchEntry BehaviorName='Nothing'/><SwitchEntry BehaviorName='StandingIdle'/></Switch>";
};

/// Waiting, posing and moving.
std::map<BehaviorType, std::string> GetMovingElements(const Fragments& f)
{
    using enum BehaviorType;
    // Repeat passes 0 to 8 as the direction, so each valid one appears once; a direction of 9 is
    // refused when it is read.
    const auto shufflePose = [](int i)
    { return "<ShufflePose Direction='" + std::to_string(i) + "' AnimState='DogIdle'/>"; };
    return {
        {Wait, f.wait},
        {WindowWait, f.wait + "<WindowWait LowerLimit='1' HigherLimit='2'/>"},
        {WaitTillMsg, "<WaitTillMsg Msg='woof'/>"},
        {WaitOnUserInput, "<WaitOnUserInput CompWithoutInput='1' InputState='PLAYER_SLOW'/>"},
        {ChangePose, f.pose},
        {ChangePoseOnPosition,
         f.pose + "<ChangePoseOnPosition><PositionPose "
                  "AnimState='DogSulk'><Position>RB</Position></PositionPose></ChangePoseOnPosition>"},
        {ChangePoseOnShuffle, "<ChangePoseOnShuffle>" + Repeat(9, shufflePose) + "</ChangePoseOnShuffle>"},
        {ChangeRegion, "<ChangeRegion RegionID='3'/>"},
        {AimToPoint, f.aim},
        {AimToPointRunningBlock, f.aim},
        {AimToTarget, f.aimAtTarget},
        {AimInterceptTarget, f.pursue},
        {AimInterceptTackler, f.pursue},
        {AimToBall, f.aim},
        {GoToPoint, f.go},
        {GoToPointList, f.list},
        {GoToTarget, f.goToTarget},
        {InterceptTarget, f.goToTarget + "<InterceptTarget CompleteTime='0.5'/>"},
        {FollowTarget, f.follow},
        {TurnToPoint, f.turn},
        {TurnToTarget, f.turn},
        {Route,
         "<Route><Behavior Type='GoToPointList'>" + f.list + "</Behavior><Behavior Name='Nothing'/></Route>"},
        {ManCoverage, f.cover},
        {FallBack, f.cover},
        {DropBackCoverage, "<DropBackCoverage ActiveAnimName='DogRunning' DeactiveAnimName='DogIdle' "
                           "Side='1' CushionDistance='7'/>"},
        {TargetBallCarrier, f.pursue},
        {TargetPlayerByPosition, "<TargetPlayerByPosition Position='LB'/>"},
        {TriggerDesiredSpeed, "<TriggerDesiredSpeed Speed='3'/>"},
        {TriggerJumpTrajectory, "<TriggerJumpTrajectory Type='1'/>"},
    };
}

/// Choosing, sounding and telling.
std::map<BehaviorType, std::string> GetDecidingElements(const Fragments& f)
{
    using enum BehaviorType;
    // The switches share one element, so only the type's name tells their definitions apart. Zeros
    // such as ForceStop='0' are spelled out so that a writer which drops them is noticed.
    return {
        {ManCoverageUserSwitch, f.twoWay},
        {DropBackCoverageUserSwitch, f.twoWay},
        {PossessionSwitch, f.twoWay},
        {UserSwitch, f.twoWay},
        {ScoreSwitch, f.twoWay},
        {BallCarrierSwitch, f.twoWay},
        {PlaySound, "<PlaySound Name='Whistle' ForceStop='0'/>"},
        {SoundEvent, f.event},
        {CharacterSoundEvent, f.event + "<CharacterSoundEvent Action='Play' Sound='Bark'/>"},
        {ChangePlayState, "<ChangePlayState State='OnTheLine'/>"},
        {Parallel,
         "<Parallel NumRequiredForCompletion='1'><Behavior Name='Nothing' CompletionNeeded='0'/></Parallel>"},
        {Probability,
         "<Probability><Initial><Transition Name='Nothing' Perc='100'/></Initial>"
         "<Behavior Name='Nothing'><Transition Name='Nothing' Perc='40'/></Behavior></Probability>"},
        {PostMsgBehavior, f.post},
        {ResendMsg, f.post + "<ResendMsg IncomingMsg='yap'/>"},
        {SnapBallToPosition, "<SnapBallToPosition Position='QB'/>"},
        {ChangePoseOnThrow, f.pose + "<ChangePoseOnThrow><Pass AnimState='DogIdle' TransType='2'/><PitchLeft "
                                     "AnimState='DogSnap' TransType='1'/>"
                                     "<PitchRight AnimState='DogSulk' TransType='0'/></ChangePoseOnThrow>"},
        {TreatSwitch, f.twoWay},
        {IsKickSwitch, f.twoWay},
        {PlayOverSwitch, f.twoWay},
        {RunRouteSwitch, f.twoWay},
    };
}

std::map<BehaviorType, std::string> GetOwnElements()
{
    const Fragments fragments;
    std::map<BehaviorType, std::string> elements = GetMovingElements(fragments);
    // merge leaves behind any entry whose key is already present, and it would vanish with the
    // temporary map. A type therefore belongs in only one of the two maps.
    elements.merge(GetDecidingElements(fragments));
    return elements;
}

} // namespace

const std::vector<std::string>& GetSampleDefinitions()
{
    // Initialized once, on the first call, and kept until the program ends, so the returned
    // reference stays valid for callers.
    static const std::vector<std::string> definitions = []
    {
        std::map<BehaviorType, std::string> ownElements = GetOwnElements();
        std::vector<std::string> all;
        // Relies on the enumerators running from 0 without gaps, with Count after the last.
        for (int i = 0; i < static_cast<int>(BehaviorType::Count); ++i)
        {
            const auto type = static_cast<BehaviorType>(i);
            // A type with no entry in the map gets an empty string from operator[], which is why
            // the map is not const. Basic, for example, becomes a Behavior element with nothing
            // inside, and a forgotten sample looks just the same.
            all.push_back("<Behavior Type='" + std::string(BehaviorInfo::GetTypeName(type)) + "'>" +
                          ownElements[type] + "</Behavior>");
        }
        return all;
    }();
    return definitions;
}
