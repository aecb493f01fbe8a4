// A team's quarterback: takes the snap, throws, kicks, tosses treats and carries the special balls'
// launchers.
#pragma once

#include "characters/Character.h"
#include "characters/ThrowTable.h"

class Dog;
class KickMeter;
class SMState;
struct LauncherInfo;

class Human : public Character
{
public:
    explicit Human(TeamManager* pkTeam);
    ~Human() override;

    bool Initialize(CharacterConfiguration* pkConfig) override;
    void Terminate() override;
    void PreUpdate(float fTime, float fDeltaTime) override;
    void ResetToStart(bool bPlace) override;
    void SetupPlay(const PlayerDescription& kDescription) override;

    CharacterType GetCharacterType() const override { return CharacterType::Human; }
    bool IsCharacterType(CharacterType eType) const override { return eType == CharacterType::Human; }
    const char* GetTypeName() const override { return "Human"; }

    int GetLauncherItemInfo(int iAnimID, bool& bSynchronize) const override;
    engine::Node* GetBallAttachNode() const override;
    engine::Node* GetBallSnapLocator() const override;

    /// The accuracy and power of the last kick, as its meter gave them.
    float GetKickAccuracy() const { return m_kKickAim.fAccuracy; }
    float GetKickPower() const { return m_kKickAim.fPower; }
    /// The dog that the pass or kick goes to, or null.
    Dog* GetTargetReceiver() const { return m_pkTargetReceiver; }
    void PitchBall(bool bSideways, float fFlightTime) override;
    /// Throws the team's selected treat to its chosen dog.
    void TossTreat();
    /// The four throws under the given gravity.
    static ThrowTable ComputeThrowRanges(float fGravity);

    /// Equips the launcher of a special ball, when this quarterback has one for it.
    void EquipLauncher(int iItemType, bool bAttachNow);
    void UnequipLauncher();
    void AttachLauncher();
    void DetachLauncher();

protected:
    bool PreUpdateMsgHandling() override;
    void UpdateSpeed(float fDeltaTime) override;
    void SetInterruptableAnimations() override;

private:
    /// A launcher's model and the nodes that it works with.
    struct LauncherAttachment
    {
        const LauncherInfo* pkInfo = nullptr;
        Ref<engine::Node> spScene;
        engine::Node* pkBallNode = nullptr;
        engine::Node* pkSnapLocator = nullptr;
        std::vector<engine::SceneObject*> kHiddenObjects;
    };

    // Human.cpp
    void SetScrambleFlags() const;
    void FindPropParts();
    void ShowPropParts(bool bShow) const;
    void ChooseReceiver();
    Dog* GetBarkingReceiver() const;
    float GetInterceptionThrowChance() const;
    void CheckTurnRunner();
    void UpdateRunEffect(float fDeltaTime);
    void WaitForRunInput();
    bool IsOnOpenGround() const { return !IsAirborne() && !IsOnObstacle(); }
    void ChoosePropTarget();

    // HumanLaunchers.cpp
    void LoadLauncher(const LauncherInfo& kInfo);
    engine::Node* FindLauncherNode(const std::string& kName) const;

    // HumanActions.cpp
    void HandleActionMessage(const Message& kMessage);
    void BeginThrow(bool bKick);
    void ThrowBall();
    PassSolution LeadReceiver(Dog& kReceiver) const;
    bool ScatterThrow(Vec3& kThrow) const;
    void KickBall(bool bPunt);
    Vec3 AimAtGoal(const KickMeter& kMeter) const;
    Vec3 AimDownfield(const KickMeter& kMeter, bool bPunt);
    void Fumble();
    void GiveUpBall();
    void FinishThrow();
    void ShowPropPartsFor(const Message& kMessage, bool bShow) const;
    void StoreKickAim(const Message& kMessage);

    /// How the last kick was aimed on its meter; -1 before the first.
    struct KickAim
    {
        float fAccuracy = -1.0f;
        float fPower = -1.0f;
    };

    /// Counts down to the short hold of the match when a quarterback turns runner.
    static inline float ms_fRunEffectTimer = 0.0f;

    Dog* m_pkTargetReceiver = nullptr;
    SMState* m_pkQBMoveAnim = nullptr;
    bool m_bWaitingForRunInput = false;
    KickAim m_kKickAim;
    std::vector<engine::SceneObject*> m_kPropParts;

    std::map<int, LauncherAttachment> m_kLaunchers;
    LauncherAttachment* m_pkLauncher = nullptr;
    bool m_bLauncherAttached = false;
    /// Every model node that some launcher hides, each once.
    std::vector<engine::SceneObject*> m_kHiddenObjects;
};
