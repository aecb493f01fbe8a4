/*
 * Tells from actors and load IDs how far a view's models have come, and empties the view; a dog is
 * judged by one model, a quarterback by two.
 */
#include "Shell/CharacterView.h"

#include "Shell/ShellLoads.h"

#include <algorithm>

bool CharacterView::IsLoaded()
{
    return std::ranges::all_of(GetModels(), [](const Model& kModel) { return kModel.spActor != nullptr; });
}

bool CharacterView::IsReplacementLoaded()
{
    return std::ranges::all_of(GetModels(), [](const Model& kModel) { return kModel.spPending != nullptr; });
}

bool CharacterView::IsReplacementComing()
{
    // A replacement that has arrived counts too, so one model with neither a pending actor nor a
    // running load makes this false.
    return std::ranges::all_of(GetModels(), [](const Model& kModel)
                               { return kModel.spPending || IsLoading(kModel.iLoadID); });
}

void CharacterView::Release()
{
    m_spNode = nullptr;
    m_spConfiguration = nullptr;
    for (Model& kModel : m_akModels)
        kModel.spActor = kModel.spPending = nullptr;
    m_bAttached = false;
    m_bStartAnimationPending = false;
    m_iShownID = m_iPendingID = CharacterIDs::InvalidID;
}
