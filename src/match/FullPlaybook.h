// Every play of the match, read once from "PlayBook.xml" and shared out between the two sides.
#pragma once

#include "match/Playbook.h"

class FullPlaybook
{
public:
    struct OffAndDefPlays
    {
        Playbook kOffense;
        Playbook kDefense;
    };

    /// The playbook, created empty on first use.
    static FullPlaybook* GetInstance();
    /// Deletes it when the match ends.
    static void Terminate();

    /// Loads the plays that the match's field and quarterbacks have access to.
    bool Initialize();
    bool IsLoaded() const { return m_bLoaded; }

    Playbook& GetOffense(TeamSide eSide) { return m_akSides.at(eSide).kOffense; }
    Playbook& GetDefense(TeamSide eSide) { return m_akSides.at(eSide).kDefense; }

private:
    bool m_bLoaded = false;
    std::array<OffAndDefPlays, NUM_SIDES> m_akSides;
};
