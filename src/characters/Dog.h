// A team's dog: runs routes, blocks and covers, catches the ball and eats treats.
#pragma once

#include "characters/Character.h"
#include "characters/ThrowTable.h"

class DogBubble;
struct CatchTuning;

class Dog : public Character
{
public:
    static constexpr float NO_CATCH_POINT = 65504.0f;
    static constexpr int NO_JUMP_CATCH = -1;

    explicit Dog(TeamManager* pkTeam);
    ~Dog() override;

    bool Initialize(CharacterConfiguration* pkConfig) override;
    void PreUpdate(float fTime, float fDeltaTime) override;
    void ResetToStart(bool bPlace) override;
    void SetupPlay(const PlayerDescription& kDescription) override;

    CharacterType GetCharacterType() const override { return CharacterType::Dog; }
    bool IsCharacterType(CharacterType eType) const override { return eType == CharacterType::Dog; }
    const char* GetTypeName() const override { return "Dog"; }
    Vec2 GetPlanarPosition() const override { return Vec2(0.0f); }

    void PitchBall(bool bSideways, float fFlightTime) override;
    void StartRunEffect() override;

    void ClearPowerUps() override;
    TreatKind GetActiveTreat() const override { return m_kTreat.eActive; }
    TreatKind GetHeldTreat() const override { return m_kTreat.eHeld; }
    bool IsHoldingArfTreat() const override { return m_kTreat.eHeld == TREAT_ARF; }
    bool IsArfTreatActive() const override { return m_kTreat.eActive == TREAT_ARF; }
    bool IsFocusTreatActive() const override { return m_kTreat.eActive == TREAT_FOCUS; }
    bool IsBoostTreatActive() const override { return m_kTreat.eActive == TREAT_BOOST; }
    bool IsPowerTreatActive() const override { return m_kTreat.eActive == TREAT_POWER; }
    bool CanActivateTreat() const override;

    /// How many of its two barks the dog has given in this play.
    int GetBarkCount() const { return m_iBarkCount; }
    /// When the dog gives its first bark, a little ahead of the play's bark time; NO_BARK without one.
    float GetPreBarkTime() const;
    /// The flattest throw that the play allows to this dog.
    int GetThrowType() const { return m_iThrowType; }

    /// Where the ball will meet the dog's mouth; NO_CATCH_POINT in every component when none is coming.
    const Vec3& GetCatchPoint() const { return m_kCatchPoint; }
    bool HasCatchPoint() const { return m_kCatchPoint.x != NO_CATCH_POINT; }
    /// Takes the x and z of a point on the field.
    void SetCatchPoint(const Vec2& kGroundPoint);
    void ExpectPass() { m_bPassComing = true; }
    /// Runs the rest of the route in thought, to the point where a throw can meet the dog.
    PassSolution PredictReceiverPath(const Vec3& kThrower, const ThrowTable& kThrows, int iLowestType);

    enum class CatchRoll
    {
        Miss,
        Catch,
        Tip
    };
    /// What a roll of 0 to 1 gives a dog with these chances when the ball reaches its mouth.
    static CatchRoll JudgeCatchRoll(float fRoll, const CatchTuning& kChances);

    /// The JumpCatches block that reaches the ball's target point, or NO_JUMP_CATCH.
    int ClassifyCatchDistance() const;
    /// The block whose chances apply to the next catch.
    void SetJumpCatchRow(int iRow) { m_iJumpCatchRow = iRow; }

protected:
    bool PreUpdateMsgHandling() override;
    void UpdateSpeed(float fDeltaTime) override;
    void UpdateVelocity(float fDeltaTime) override;
    bool CheckJumpCatchTrigger() override;
    void SetInterruptableAnimations() override;

private:
    static constexpr float NO_BARK = -1.0f;

    class RouteRunner;

    struct TreatState
    {
        TreatKind eHeld = TREAT_NONE;   ///< Caught and not yet used.
        TreatKind eActive = TREAT_NONE; ///< At work now.
        TreatKind eOwned = TREAT_NONE;  ///< Caught, for as long as it lasts.
        int iPlaysLeft = 0;
        float fTimeLeft = 0.0f;
        float fDuration = 0.0f;
        float fPulseTime = 0.0f;
        float fBoostWait = 0.0f;
        bool bCaught = false;
    };

    // Dog.cpp
    void UpdateBark(float fTime);
    void ShowBark(float fTime);
    void UpdateBubble();
    void UpdateHandOffHold(float fDeltaTime);

    // DogCatching.cpp
    void PickUpLooseBall();
    bool CanGoForPass() const;
    void UpdatePassCatch(float fDeltaTime);
    bool IsBallInReach(float fDeltaTime) const;
    CatchTuning GetCatchChances() const;
    CatchTuning GetDefenseCatchChances() const;
    void TakeBall(bool bCaught);
    void CatchPass();
    void TakeOffensePossession();
    void TakeDefensePossession(bool bIntercepted);
    void AnnounceInterception();
    void TipPass(const CatchTuning& kChances) const;
    void ReachForBall(float fBallDistance, float fDeltaTime);
    void SteerToPass();

    // DogTreats.cpp
    void CatchTreat();
    void SwallowTreat(TreatKind eKind);
    void AgeTreat();
    void UpdateHeldTreat(float fTime, float fDeltaTime);
    bool ComputerWantsTreat(float fDeltaTime);
    bool WantsBoost(float fDeltaTime);
    bool WantsPower() const;
    void ActivateTreat();
    void UpdateActiveTreat(float fDeltaTime);

    std::unique_ptr<DogBubble> m_pkBubble;
    TreatState m_kTreat;

    float m_fBarkTime = NO_BARK;
    int m_iBarkCount = 0;
    int m_iThrowType = 0;

    Vec3 m_kCatchPoint{NO_CATCH_POINT};
    bool m_bPassComing = false;
    int m_iJumpCatchRow = NO_JUMP_CATCH;
    float m_fCatchReach = 0.0f; ///< How far the head is turned toward the ball, in radians.
    float m_fHandOffHoldTimer = 0.0f;
};
