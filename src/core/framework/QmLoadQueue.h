// The file loader's background queue, and the steps that it shares with the foreground loads. Paths are full
// and packed. Game code goes through QmFileLoader.
#pragma once

#include "core/framework/QmFileLoader.h"
#include "core/framework/QmPool.h"
#include "engine/animation/Actor.h"
#include "engine/scene/ModelFile.h"

#include <source_location>

/// Each step reports in the name of the load operation that called it, given as its caller.
namespace QmAssetFiles
{
bool CheckExists(const std::string& kPath, bool bReportMissing, const std::source_location& kCaller);
void ReportUnreadable(const std::string& kPath, const std::source_location& kCaller);
void ReportActorWithoutModel(const std::string& kModelPath, const std::source_location& kCaller);

/// An actor without its model and sequences; null after a report.
Ref<engine::Actor> OpenActor(const std::string& kPath, const std::source_location& kCaller);
/// The model that the actor file names, or its numbered variant when the index is above 0.
std::string GetActorModelFileName(const engine::Actor& kActor, const std::string& kActorPath,
                                  int iModelIndex);
/// Adds one of the sequences that the actor file lists; a failure is reported.
void LoadSequence(engine::Actor& kActor, std::size_t uiEntry, const std::source_location& kCaller);
} // namespace QmAssetFiles

/// Loads run one at a time, in order of arrival; only the head has a stream. What goes wrong is reported in
/// the name of the loader's operation that called in.
class QmLoadQueue
{
public:
    explicit QmLoadQueue(int iSize) : m_kPool(iSize) {}

    bool IsEmpty() const { return m_kLoads.empty(); }

    /// Queues an actor when a model index is given, otherwise a model. The load's id, or QUEUE_FULL.
    int Start(const std::string& kPath, std::optional<int> iActorModelIndex,
              const std::source_location& kCaller);
    QmFileLoader::LoadStatus Poll(int iLoadID, Ref<engine::Actor>* pspActorManager,
                                  Ref<engine::Node>* pspNifRoot,
                                  const std::source_location& kCaller = std::source_location::current());
    bool Cancel(std::span<const int> kLoadIDs,
                const std::source_location& kCaller = std::source_location::current());

private:
    struct BackgroundLoadData
    {
        int iID = QmFileLoader::NO_LOAD;
        std::string kPath;
        std::string kModelPath;
        std::optional<int> iActorModelIndex;
        std::unique_ptr<engine::ModelStream> spStream;
        Ref<engine::Actor> spActor;
        std::size_t uiNextSequence = 0;
        bool bFailed = false;
    };

    static bool Activate(BackgroundLoadData& kLoad, const std::source_location& kCaller);
    static void BeginStream(BackgroundLoadData& kLoad);
    /// The model, once it is there. A stream that has ended is dropped, with or without one.
    static Ref<engine::Node> PollStream(BackgroundLoadData& kLoad);
    static QmFileLoader::LoadStatus Advance(BackgroundLoadData& kLoad, Ref<engine::Node>& spRoot,
                                            const std::source_location& kCaller);
    static QmFileLoader::LoadStatus AdvanceActor(BackgroundLoadData& kLoad, Ref<engine::Node> spModel,
                                                 const std::source_location& kCaller);
    BackgroundLoadData* Find(int iLoadID) const;
    void Remove(BackgroundLoadData* pkLoad);
    void ActivateHead(const std::source_location& kCaller);

    QmPool<BackgroundLoadData> m_kPool;
    std::vector<BackgroundLoadData*> m_kLoads;
    std::uint16_t m_usNextID = 0;
};
