// Where both sides call their next play. A person picks from a panel; the computer's play is called once
// both sides are ready.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"
#include "match/TeamSide.h"

class FootballPlay;
class Playbook;

namespace IGUI
{
enum class PlaySituation
{
    DOWN,
    KICKOFF,
    CONVERSION
};

struct UIPlaySelectShowParams : UIScreenShowParams
{
    explicit UIPlaySelectShowParams(PlaySituation eSituation) : m_eSituation(eSituation) {}

    PlaySituation m_eSituation;
};

class UIPlaySelectScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_PLAY_SELECT;
    static UIPlaySelectScreen* Create();

    UIPlaySelectScreen();
    void Show(const UIObjectShowParams* pkParams) override;

    /// Lets the practice drill choose the play, as if it had been clicked.
    void AutoSelectPracticePlay();

    /// Starts the play once both teams hold one.
    void CheckComplete();

    // The computer's play calling. A "good" pick answers the other side's play well.

    enum class LeadClass
    {
        WINNING,
        LOSING_BIG,
        LOSING,
        TIED
    };

    enum class Restriction
    {
        NONE,
        RUN,
        PASS
    };

    /// A category or a defence that the computer does not know, and guesses at.
    static constexpr int UNKNOWN_PLAY = -1;

    /// Calls the play of each side that the computer controls, the defence first.
    static void AI_PlaySelect();

    static FootballPlay* PickDefensivePlay(bool bGood, int iCategory, const Playbook& kSet);
    static FootballPlay* PickSpecialDefense(const Playbook& kSet, bool bGood, bool bFake);
    static FootballPlay* PickBlitz(int iCategory, const Playbook& kSet, bool bGood);
    static FootballPlay* PickOffensivePlay(bool bGood, int iDefense, const Playbook& kSet,
                                           Restriction eRestriction);
    static FootballPlay* PickPuntPlay(const Playbook& kSet, bool bFake);
    static FootballPlay* PickConversionPlay(const Playbook& kSet, bool bFake);

    /// Remembers a fake, so that the computer is harder to fool the next time.
    static void CountFakePlay(const FootballPlay& kPlay);
    static LeadClass GetScoreLeadClass(TeamSide eSide, TeamSide eOtherSide);

private:
    void BuildSideBars();
    UIContainerObject* AddSideBar(TeamSide eSide);

    std::array<UIContainerObject*, NUM_SIDES> m_apkSideBars{};
    bool m_bBuiltForTwo = false; ///< The bars share the screen.
};
} // namespace IGUI
