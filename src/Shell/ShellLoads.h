// Keeping the id of a background load: it is QmFileLoader::NO_LOAD whenever there is none.
#pragma once

#include "core/framework/QmFileLoader.h"

#include <utility>

inline bool IsLoading(int iLoadID)
{
    return iLoadID != QmFileLoader::NO_LOAD;
}

/// What to keep of the result of starting a load.
inline int KeepLoadID(int iStarted)
{
    return iStarted == QmFileLoader::QUEUE_FULL ? QmFileLoader::NO_LOAD : iStarted;
}

inline void CancelLoad(int& iLoadID)
{
    if (IsLoading(iLoadID))
        QmFileLoader::CancelBackgroundLoad(std::exchange(iLoadID, QmFileLoader::NO_LOAD));
}

/// Advances a load, and forgets it once it has ended in any way.
inline QmFileLoader::LoadStatus PollLoad(int& iLoadID, Ref<engine::Actor>* pspActor,
                                         Ref<engine::Node>* pspRoot)
{
    if (!IsLoading(iLoadID))
        return QmFileLoader::LOAD_NOT_ACTIVE;
    const QmFileLoader::LoadStatus eStatus =
        QmFileLoader::CheckBackgroundLoadCore(iLoadID, pspActor, pspRoot);
    if (eStatus != QmFileLoader::LOAD_QUEUED && eStatus != QmFileLoader::LOAD_IN_PROGRESS)
        iLoadID = QmFileLoader::NO_LOAD;
    return eStatus;
}
