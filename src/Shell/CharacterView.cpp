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
    return std::ranges::all_of(GetModels(), [](const Model& kModel)
                               { return kModel.spPending || IsLoading(kModel.iLoadID); });
}
