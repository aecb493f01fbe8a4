#include "behaviors/Definitions.h"

#include <map>

namespace
{

std::string Repeat(int count, const std::function<std::string(int)>& element)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += element(i);
    return text;
}

std::map<BehaviorType, std::string> GetOwnElements()
{
    using enum BehaviorType;
    const std::string wait = "<Wait Time='0.25'/>";
    const std::string pose = "<ChangePose AnimState='DogIdle' TransType='2'/>";
    const std::string point = "<Point SpeedMult='0.5'>100, 0, 300</Point>";
    const std::string aim = "<GoToPoint CompleteDist='2'>" + point + "</GoToPoint>";
    const std::string aimAtTarget = aim + "<AimToTarget Position='WR1'/>";
    const std::string pursue = aimAtTarget + "<AimInterceptTarget CompleteTime='0.5'/>";
    const std::string go =
        "<GoToPoint ActiveAnimName='DogRunning' CompleteDist='2'>" + point + "</GoToPoint>";
    const std::string list = go + "<GoToPointList>" + point + point + "</GoToPointList>";
    const std::string goToTarget = go + "<GoToTarget Position='WR2'/>";
    const std::string follow = goToTarget + "<FollowTarget DeactiveAnimName='DogIdle' DeactiveDist='3'/>";
    const std::string cover =
        "<ManCoverage><Behavior Type='ChangePose'>" + pose + "</Behavior><Behavior Type='Wait'>" + wait +
        "</Behavior><Behavior Type='FollowTarget'>" + follow + "</Behavior></ManCoverage>";
    const std::string post = "<PostMsgBehavior Destination='1' Msg='woof'/>";
    const std::string event = "<SoundEvent Event='Play_Whistle'/>";
    const std::string turn = "<TurnToPoint TurnRate='4'/>";
    const std::string twoWay =
        "<Switch><SwitchEntry BehaviorName='Nothing'/><SwitchEntry BehaviorName='StandingIdle'/></Switch>";
    const auto shufflePose = [](int i)
    { return "<ShufflePose Direction='" + std::to_string(i) + "' AnimState='DogIdle'/>"; };

    return {
        {Wait, wait},
        {WindowWait, wait + "<WindowWait LowerLimit='1' HigherLimit='2'/>"},
        {WaitTillMsg, "<WaitTillMsg Msg='woof'/>"},
        {WaitOnUserInput, "<WaitOnUserInput CompWithoutInput='1' InputState='PLAYER_SLOW'/>"},
        {ChangePose, pose},
        {ChangePoseOnPosition,
         pose + "<ChangePoseOnPosition><PositionPose "
                "AnimState='DogSulk'><Position>RB</Position></PositionPose></ChangePoseOnPosition>"},
        {ChangePoseOnShuffle, "<ChangePoseOnShuffle>" + Repeat(9, shufflePose) + "</ChangePoseOnShuffle>"},
        {ChangeRegion, "<ChangeRegion RegionID='3'/>"},
        {AimToPoint, aim},
        {AimToPointRunningBlock, aim},
        {AimToTarget, aimAtTarget},
        {AimInterceptTarget, pursue},
        {AimInterceptTackler, pursue},
        {AimToBall, aim},
        {GoToPoint, go},
        {GoToPointList, list},
        {GoToTarget, goToTarget},
        {InterceptTarget, goToTarget + "<InterceptTarget CompleteTime='0.5'/>"},
        {FollowTarget, follow},
        {TurnToPoint, turn},
        {TurnToTarget, turn},
        {Route,
         "<Route><Behavior Type='GoToPointList'>" + list + "</Behavior><Behavior Name='Nothing'/></Route>"},
        {ManCoverage, cover},
        {ManCoverageUserSwitch, twoWay},
        {FallBack, cover},
        {DropBackCoverage, "<DropBackCoverage ActiveAnimName='DogRunning' DeactiveAnimName='DogIdle' "
                           "Side='1' CushionDistance='7'/>"},
        {DropBackCoverageUserSwitch, twoWay},
        {PossessionSwitch, twoWay},
        {UserSwitch, twoWay},
        {ScoreSwitch, twoWay},
        {BallCarrierSwitch, twoWay},
        {PlaySound, "<PlaySound Name='Whistle' ForceStop='0'/>"},
        {SoundEvent, event},
        {CharacterSoundEvent, event + "<CharacterSoundEvent Action='Play' Sound='Bark'/>"},
        {ChangePlayState, "<ChangePlayState State='OnTheLine'/>"},
        {Parallel,
         "<Parallel NumRequiredForCompletion='1'><Behavior Name='Nothing' CompletionNeeded='0'/></Parallel>"},
        {Probability,
         "<Probability><Initial><Transition Name='Nothing' Perc='100'/></Initial>"
         "<Behavior Name='Nothing'><Transition Name='Nothing' Perc='40'/></Behavior></Probability>"},
        {TargetBallCarrier, pursue},
        {TargetPlayerByPosition, "<TargetPlayerByPosition Position='LB'/>"},
        {TriggerDesiredSpeed, "<TriggerDesiredSpeed Speed='3'/>"},
        {TriggerJumpTrajectory, "<TriggerJumpTrajectory Type='1'/>"},
        {PostMsgBehavior, post},
        {ResendMsg, post + "<ResendMsg IncomingMsg='yap'/>"},
        {SnapBallToPosition, "<SnapBallToPosition Position='QB'/>"},
        {ChangePoseOnThrow, pose + "<ChangePoseOnThrow><Pass AnimState='DogIdle' TransType='2'/><PitchLeft "
                                   "AnimState='DogSnap' TransType='1'/>"
                                   "<PitchRight AnimState='DogSulk' TransType='0'/></ChangePoseOnThrow>"},
        {TreatSwitch, twoWay},
        {IsKickSwitch, twoWay},
        {PlayOverSwitch, twoWay},
        {RunRouteSwitch, twoWay},
    };
}

} // namespace

const std::vector<std::string>& GetSampleDefinitions()
{
    static const std::vector<std::string> definitions = []
    {
        std::map<BehaviorType, std::string> ownElements = GetOwnElements();
        std::vector<std::string> all;
        for (int i = 0; i < static_cast<int>(BehaviorType::Count); ++i)
        {
            const auto type = static_cast<BehaviorType>(i);
            all.push_back("<Behavior Type='" + std::string(BehaviorInfo::GetTypeName(type)) + "'>" +
                          ownElements[type] + "</Behavior>");
        }
        return all;
    }();
    return definitions;
}
