/*
 * Loads models and actors one after another, driven by polling. Start puts a record from a fixed
 * pool at the end of the list, and the record at the front is the one being worked on. Its model
 * comes in through a stream, while actor files and sequences are read inside the calls to the
 * queue. Poll advances the front, hands over the result, removes the record and starts the next
 * one. The functions in QmAssetFiles are shared with the foreground loads, so both find files and
 * report failures alike.
 */
#include "core/framework/QmLoadQueue.h"

#include "engine/base/Text.h"

namespace QmAssetFiles
{
bool CheckExists(const std::string& kPath, bool bReportMissing, const std::source_location& kCaller)
{
    const bool bExists = engine::FileExists(kPath);
    if (!bExists && bReportMissing)
        QM_REPORT_FOR(kCaller, "File '%s' does not exist\n", kPath.c_str());
    return bExists;
}

void ReportUnreadable(const std::string& kPath, const std::source_location& kCaller)
{
    QM_REPORT_FOR(kCaller, "File '%s' exists, but could not be loaded\n", kPath.c_str());
}

void ReportActorWithoutModel(const std::string& kModelPath, const std::source_location& kCaller)
{
    QM_REPORT_FOR(kCaller, "Actor's NIF ('%s') could not be loaded\n", kModelPath.c_str());
}

// Reads the actor file only; its model and sequences are left to the caller.
Ref<engine::Actor> OpenActor(const std::string& kPath, const std::source_location& kCaller)
{
    if (!CheckExists(kPath, true, kCaller))
        return nullptr;
    std::optional<engine::ActorFile> kFile = engine::LoadActorFile(kPath);
    if (!kFile)
    {
        ReportUnreadable(kPath, kCaller);
        return nullptr;
    }
    return MakeRef<engine::Actor>(std::move(*kFile));
}

std::string GetActorModelFileName(const engine::Actor& kActor, const std::string& kActorPath, int iModelIndex)
{
    // For "actors/hero/hero.kfm" and index 2 this gives "actors/hero/base_idle2.nif", which
    // becomes "base_idle2.qmd" in packed media. With index 0 or below, the path named in the actor
    // file is used.
    const std::string kFolder = kActorPath.substr(0, kActorPath.rfind('/'));
    return QmFileLoader::GetPackedFileName(
        iModelIndex > 0 ? engine::Format("%s/base_idle%d.nif", kFolder.c_str(), iModelIndex)
                        : kActor.GetFile().modelPath);
}

// A sequence that cannot be loaded is reported and skipped, and the actor remains usable without
// it.
void LoadSequence(engine::Actor& kActor, std::size_t uiEntry, const std::source_location& kCaller)
{
    const engine::ActorFile::Entry& kEntry = kActor.GetFile().sequences[uiEntry];
    const std::string kPath = QmFileLoader::GetPackedFileName(kEntry.path);
    if (Ref<engine::SequenceData> spData = engine::LoadSequence(kPath))
        kActor.AddSequence(kEntry.id, std::move(spData));
    else
        QM_REPORT_FOR(kCaller, "Error loading sequence '%s'\n", kPath.c_str());
}
} // namespace QmAssetFiles

int QmLoadQueue::Start(const std::string& kPath, std::optional<int> iActorModelIndex,
                       const std::source_location& kCaller)
{
    BackgroundLoadData* pkLoad = m_kPool.Allocate();
    // With the pool used up nothing is queued, and the caller has no id to poll or cancel.
    if (!pkLoad)
        return QmFileLoader::QUEUE_FULL;

    pkLoad->iID = m_usNextID++;
    pkLoad->kPath = kPath;
    pkLoad->iActorModelIndex = iActorModelIndex;
    m_kLoads.push_back(pkLoad);
    // A longer list already has a front at work; this load then waits until Poll or Cancel moves
    // it up. A failure to activate does not show in the returned id, but comes with the first
    // Poll.
    if (m_kLoads.size() == 1)
        ActivateHead(kCaller);
    return pkLoad->iID;
}

// Does the part of the load that must come before the stream. For an actor its file is read right
// here, in the caller's time, because it tells which model to stream.
bool QmLoadQueue::Activate(BackgroundLoadData& kLoad, const std::source_location& kCaller)
{
    // An empty path is a name that StartBackgroundLoad could not resolve and has reported, so it
    // fails without another report.
    if (kLoad.kPath.empty() || !QmAssetFiles::CheckExists(kLoad.kPath, true, kCaller))
        return false;

    kLoad.kModelPath = kLoad.kPath;
    if (kLoad.iActorModelIndex)
    {
        kLoad.spActor = QmAssetFiles::OpenActor(kLoad.kPath, kCaller);
        if (!kLoad.spActor)
            return false;
        kLoad.kModelPath =
            QmAssetFiles::GetActorModelFileName(*kLoad.spActor, kLoad.kPath, *kLoad.iActorModelIndex);
        if (!engine::FileExists(kLoad.kModelPath))
        {
            QM_REPORT_FOR(kCaller, "Actor '%s' NIF ('%s') doesn't exist\n", kLoad.kPath.c_str(),
                          kLoad.kModelPath.c_str());
            return false;
        }
    }
    BeginStream(kLoad);
    return true;
}

void QmLoadQueue::BeginStream(BackgroundLoadData& kLoad)
{
    kLoad.spStream = std::make_unique<engine::ModelStream>(kLoad.kModelPath);
}

// Null has two meanings: still streaming, or finished without a model. The second also drops the
// stream, and Advance uses that to tell them apart one poll later.
Ref<engine::Node> QmLoadQueue::PollStream(BackgroundLoadData& kLoad)
{
    if (!kLoad.spStream->IsFinished())
        return nullptr;
    Ref<engine::Node> spRoot = kLoad.spStream->GetRoot();
    kLoad.spStream.reset();
    if (spRoot)
        spRoot->SetName(kLoad.kModelPath);
    return spRoot;
}

void QmLoadQueue::ActivateHead(const std::source_location& kCaller)
{
    // A front that fails here keeps its place until it is polled or cancelled, and the loads
    // behind it wait for that.
    if (!m_kLoads.empty())
        m_kLoads.front()->bFailed = !Activate(*m_kLoads.front(), kCaller);
}

QmFileLoader::LoadStatus QmLoadQueue::Poll(int iLoadID, Ref<engine::Actor>* pspActorManager,
                                           Ref<engine::Node>* pspNifRoot, const std::source_location& kCaller)
{
    BackgroundLoadData* pkLoad = Find(iLoadID);
    if (!pkLoad)
        return QmFileLoader::LOAD_NOT_ACTIVE;
    // Loads behind the front are not advanced, so polling one of them again and again does not
    // bring it nearer while the front goes unpolled.
    if (pkLoad != m_kLoads.front())
        return QmFileLoader::LOAD_QUEUED;

    Ref<engine::Node> spRoot;
    const QmFileLoader::LoadStatus eStatus = Advance(*pkLoad, spRoot, kCaller);
    if (eStatus == QmFileLoader::LOAD_IN_PROGRESS)
        return eStatus;

    // The result has to be copied out before Remove, which clears the record. If the caller gave
    // no place for it, the assertion reports that and the load is removed all the same.
    if (eStatus == QmFileLoader::LOAD_COMPLETE && pkLoad->spActor && QM_ASSERT_FOR(kCaller, pspActorManager))
        *pspActorManager = pkLoad->spActor;
    if (eStatus == QmFileLoader::LOAD_COMPLETE && !pkLoad->spActor && QM_ASSERT_FOR(kCaller, pspNifRoot))
        *pspNifRoot = spRoot;
    Remove(pkLoad);
    ActivateHead(kCaller);
    return eStatus;
}

QmFileLoader::LoadStatus QmLoadQueue::Advance(BackgroundLoadData& kLoad, Ref<engine::Node>& spRoot,
                                              const std::source_location& kCaller)
{
    if (kLoad.bFailed)
        return QmFileLoader::LOAD_FAILED;

    // The stream is gone once it has finished, so later polls pass over this block. A corrupt
    // model answers "in progress" once more and then completes with an empty root, or fails if it
    // belongs to an actor.
    if (kLoad.spStream)
    {
        spRoot = PollStream(kLoad);
        if (!spRoot)
            return QmFileLoader::LOAD_IN_PROGRESS;
    }
    return kLoad.spActor ? AdvanceActor(kLoad, spRoot, kCaller) : QmFileLoader::LOAD_COMPLETE;
}

QmFileLoader::LoadStatus QmLoadQueue::AdvanceActor(BackgroundLoadData& kLoad, Ref<engine::Node> spModel,
                                                   const std::source_location& kCaller)
{
    constexpr std::size_t SEQUENCES_PER_POLL = 5;

    engine::Actor& kActor = *kLoad.spActor;
    // The model arrives in a single poll; in later ones it is null and must not replace the one
    // already set.
    if (spModel)
        kActor.SetModel(std::move(spModel));
    // An actor without its body would stand on the field as nothing, so its load fails.
    if (!kActor.GetModel())
    {
        QmAssetFiles::ReportActorWithoutModel(kLoad.kModelPath, kCaller);
        return QmFileLoader::LOAD_FAILED;
    }

    const std::size_t uiCount = kActor.GetFile().sequences.size();
    // Spreads the sequences over several frames: 12 of them stop at 5, 10 and 12, so the third
    // call completes the actor. With 5 or fewer it completes in the poll that brings the model.
    const std::size_t uiStop = std::min(kLoad.uiNextSequence + SEQUENCES_PER_POLL, uiCount);
    while (kLoad.uiNextSequence < uiStop)
        QmAssetFiles::LoadSequence(kActor, kLoad.uiNextSequence++, kCaller);
    return uiStop < uiCount ? QmFileLoader::LOAD_IN_PROGRESS : QmFileLoader::LOAD_COMPLETE;
}

/// The new head starts only when all are gone, so that no load is begun just to be cancelled.
bool QmLoadQueue::Cancel(std::span<const int> kLoadIDs, const std::source_location& kCaller)
{
    bool bAnyRemoved = false;
    bool bHeadRemoved = false;
    for (const int iLoadID : kLoadIDs)
    {
        if (BackgroundLoadData* pkLoad = Find(iLoadID))
        {
            bAnyRemoved = true;
            // Has to be tested before Remove, while the record is still in the list. With A, B and
            // C queued, cancelling A and B sets it at A and keeps it set, and C is started once
            // after the loop.
            bHeadRemoved = bHeadRemoved || pkLoad == m_kLoads.front();
            Remove(pkLoad);
        }
    }
    if (bHeadRemoved)
        ActivateHead(kCaller);
    return bAnyRemoved;
}

QmLoadQueue::BackgroundLoadData* QmLoadQueue::Find(int iLoadID) const
{
    const auto kFound = std::ranges::find(m_kLoads, iLoadID, &BackgroundLoadData::iID);
    return kFound == m_kLoads.end() ? nullptr : *kFound;
}

/// Dropping the stream waits for its thread.
void QmLoadQueue::Remove(BackgroundLoadData* pkLoad)
{
    *pkLoad = {};
    m_kPool.Free(pkLoad);
    // Only the pointer's value is compared, so it does not matter that the record is back in the
    // pool. The others keep their order, and the next in line becomes the front.
    std::erase(m_kLoads, pkLoad);
}
