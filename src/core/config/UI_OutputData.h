// The record through which the menus hand a match its set-up and the match hands back its results.
// There is one for the whole run; it is never written to a file.
#pragma once

#include "core/config/Identifiers.h"
#include "core/framework/Types.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int NUM_COLLECTION_BOXES = 7;
constexpr int NUM_PRACTICE_LESSONS = 13;

struct UI_OutputData
{
    using QBItems = std::array<int, QBCustomizationSlot::NUM_SLOTS>;
    using DogItems = std::array<int, DogCustomizationSlot::NUM_SLOTS>;
    /// One mask a slot: bit n stands for item n.
    using QBItemMasks = std::array<unsigned, QBCustomizationSlot::NUM_SLOTS>;
    using DogItemMasks = std::array<unsigned, DogCustomizationSlot::NUM_SLOTS>;
    using TreatCounts = std::array<int, NUM_TREAT_KINDS>;

    /// What one box picked up on the field held.
    struct CollectionBox
    {
        QBItemMasks m_auiQBItems{};
        DogItemMasks m_auiDogItems{};
        int m_iDogDollars = 0;
        TreatCounts m_aiTreats{};
    };

    struct Results
    {
        bool m_bMatchCompleted = false; ///< set on both teams when the match ended with a winner
        int m_iDollarsEarned = 0;
        int m_iScore = 0;
        int m_iNumBoxesCollected = 0;
        std::array<CollectionBox, NUM_COLLECTION_BOXES> m_akBoxes{};
    };

    /// One of the quarterback's balls; its wear lasts from match to match.
    struct BallSlot
    {
        static constexpr float FULL_HIT_POINTS = -1.0f;

        bool m_bAvailable = false;
        int m_iState = 0; ///< 0 fresh, 1 worn, 2 spent
        float m_fHitPoints = FULL_HIT_POINTS;
    };

    struct TeamData
    {
        void ResetResults() { m_kResults = {}; }

        /// These fill the current box; with all boxes used they report and change nothing.
        void SetQBCollectedBitMask(int iSlot, unsigned uiBits);
        void SetDogCollectedBitMask(int iSlot, unsigned uiBits);
        void SetCollectedDogTreat(int iTreatKind, int iCount);
        void SetCollectedDogDollars(int iAmount);

        /// 0 when the dog member (1 to 7) is of the first breed, 1 when of the second.
        int GetBreedSlot(int iMember) const { return (m_ucBreedMask >> iMember) & 1; }

        Results m_kResults;

        QBItemMasks m_auiOwnedQBItems = {1, 2, 14, 3, 1, 2};
        QBItems m_aiQBItems = {0, 1, 1, 1, 0, 1};
        DogItemMasks m_auiOwnedDogItems = {3, 1, 1, 1};
        std::array<DogItems, 2> m_aaiDogItems{}; ///< by breed slot
        TreatCounts m_aiTreats{};
        std::array<BallSlot, NUM_BALL_SLOTS> m_akBallSlots = {BallSlot{true, 0, BallSlot::FULL_HIT_POINTS},
                                                              BallSlot{}, BallSlot{}, BallSlot{}};
        /// The names of the dog members 7, then 1 to 6. Until the menus name them they go by their positions.
        std::array<std::string, 7> m_akPositionNames = {"Safety", "Center/Nose", "LT/RDE", "RT/LDE",
                                                        "RB/LB",  "WR1/DB1",     "WR2/DB2"};
        int m_iQBID = CharacterIDs::QBIDStart;
        std::array<int, 2> m_aiDogIDs = {CharacterIDs::DogIDStart, CharacterIDs::DogIDStart};
        TeamSide m_eSide = SIDE_HOME;
        std::uint8_t m_ucBreedMask = 0b11000110; ///< bit i makes member i a dog of the second breed
        int m_iColorIndex = 0;
        int m_iVariant = 0;
        Color m_kPrimaryColor{0.0f};
        Color m_kSecondaryColor{1.0f};
        /// Filled from the front.
        std::array<int, MAX_NUM_WIIMOTES> m_aiControllers = {NO_CONTROLLER, NO_CONTROLLER, NO_CONTROLLER,
                                                             NO_CONTROLLER};

    private:
        /// The box numbered by the count of boxes collected; there is none once all are used.
        bool HasCurrentBox() const;
        CollectionBox& GetCurrentBox();
    };

    /// When the controllers of a team take turns at quarterback.
    enum QBRotation : int
    {
        ROTATE_EVERY_PLAY,
        ROTATE_EVERY_POSSESSION,
        ROTATE_EVERY_QUARTER
    };

    /// The settings that both options menus edit.
    struct Options
    {
        static constexpr int MAX_VOLUME = 10;

        std::array<bool, MAX_NUM_WIIMOTES> m_abAutoSwap = {true, true, true, true};
        std::array<bool, MAX_NUM_WIIMOTES> m_abAutoTackle = {true, true, true, true};
        int m_iHelpText = 1;
        int m_iQBRotation = ROTATE_EVERY_POSSESSION;
        int m_iSpeakers = 1;
        int m_iMusicVolume = MAX_VOLUME;
        int m_iSFXVolume = MAX_VOLUME;
    };

    struct PracticeProgress
    {
        std::array<bool, NUM_PRACTICE_LESSONS> m_abCompleted{};
        std::array<bool, NUM_PRACTICE_LESSONS> m_abUnlocked = {true};
        bool m_bFlag = false; ///< no lesson sets it yet, and no screen shows it
    };

    static UI_OutputData& GetInstance();

    bool IsSeason() const { return m_eGameMode == GAME_MODE_SEASON; }
    bool IsPractice() const { return m_eGameMode == GAME_MODE_PRACTICE; }

    std::array<TeamData, NUM_SIDES> m_akTeams;
    Options m_kOptions;
    int m_iControlType = CONTROL_SCHEME_POINTER;
    int m_iFieldID = FieldIDs::COAST;
    float m_fQuarterMinutes = 1.0f;
    GameMode m_eGameMode = GAME_MODE_EXHIBITION;
    int m_iProfile = 0;
    int m_iTreatLevel = 1;       ///< a row of the tuning data's exhibition treat amounts
    int m_iSpecialBalls = 2;     ///< which ball slots start available outside the season
    int m_iSeasonGameNumber = 1; ///< 1 to 12; also the difficulty and the level of the pickups
    bool m_bUltra = false;
    bool m_bSeasonCompleted = false;
    PracticeProgress m_kPractice;
};
