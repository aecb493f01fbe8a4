/*
 * Turns media names into loaded objects. A public load resolves its name to a full, packed path,
 * then either reads the file anew or goes through a cache in the single Loader, which exists from
 * Initialize to Shutdown. The load hook is called along the way, so whatever it does runs in the
 * middle of a foreground load. Background loads resolve their names the same way but are handed to
 * the Loader's queue, where they move on as they are polled. Failures come back as null, an empty
 * value or a status.
 */
#include "core/framework/QmFileLoader.h"

#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmLoadQueue.h"
#include "engine/base/Text.h"
#include "engine/render/Font.h"

#include <map>

namespace
{
struct PackedExtension
{
    std::string_view kPlain;
    std::string_view kPacked;
};

// The suffixes are compared with their dots, so "walk.kfm" does not match ".kf" and the order of
// the pairs does not matter.
constexpr PackedExtension PACKED_EXTENSIONS[] = {
    {".kf", ".qad"}, {".nff", ".qft"}, {".nif", ".qmd"}, {".kfm", ".qcd"}, {".xml", ".qtd"}};

/// Media that hold this file are packed.
constexpr const char* PACKED_MARKER = "fonts/ArialBlack_12.qft";
constexpr std::size_t SEQUENCES_PER_HOOK_CALL = 8;
constexpr double SECONDS_PER_HOOK_CALL = 0.005;

/// Everything that lives from Initialize to Shutdown. The caches are keyed by full path.
struct Loader
{
    explicit Loader(int iQueueSize) : kQueue(iQueueSize) {}

    std::map<std::string, Ref<engine::Actor>> kActors;
    std::map<std::string, Ref<engine::Texture>> kTextures;
    std::map<std::string, Ref<engine::Font>> kFonts;
    std::map<std::string, engine::FontLoad> kFontLoads; ///< decoding, for a LoadFont to come
    std::map<std::string, QmDOMTool> kDocuments;
    std::unique_ptr<QmReadAhead> spReadAhead;
    // Declared last and so destroyed first: loads still waiting or streaming are dropped before
    // the caches go.
    QmLoadQueue kQueue;
};

std::unique_ptr<Loader> ms_pkLoaderInstance;
// Kept outside the Loader, because GetPackedFileName and FindFile also answer when no loader is
// started.
bool s_bPacked = false;
// Also outside the Loader: a hook set before Initialize stays in force, and Shutdown clears it.
std::function<void()> s_kLoadHook;

void CallLoadHook()
{
    // Calling an empty std::function throws, and having no hook is a normal state.
    if (s_kLoadHook)
        s_kLoadHook();
}

/// The full, packed path of a name; nothing, after a report, when it leaves the media root.
std::optional<std::string> Resolve(std::string_view kFileName,
                                   const std::source_location& kCaller = std::source_location::current())
{
    std::optional<std::string> kPath = engine::JoinMediaPath(QmFileLoader::GetPackedFileName(kFileName));
    if (!kPath)
        QM_REPORT_FOR(kCaller, "File '%s' is outside the media folder\n", std::string(kFileName).c_str());
    return kPath;
}

/// Resolve, for the operations that need the loader started.
std::optional<std::string>
ResolveForLoad(std::string_view kFileName,
               const std::source_location& kCaller = std::source_location::current())
{
    // The caller's location is passed on by hand. Left to its default argument, Resolve would take
    // this line as the origin, and the report would name the helper instead of the method that
    // asked.
    return QM_ASSERT_FOR(kCaller, ms_pkLoaderInstance) ? Resolve(kFileName, kCaller) : std::nullopt;
}

/// With the stream thread free, the load runs there so that the hook can go on drawing.
Ref<engine::Node> ReadModel(const std::string& kPath)
{
    // Without a hook there is nothing to keep alive while waiting, and with a background load
    // pending the foreground one does not compete for the stream. Both cases read the model
    // directly, and the hook is not called until the read is over.
    if (!s_kLoadHook || !ms_pkLoaderInstance->kQueue.IsEmpty())
        return engine::LoadModel(kPath);

    const engine::ModelStream kStream(kPath);
    while (!kStream.WaitFor(SECONDS_PER_HOOK_CALL))
        CallLoadHook();
    return kStream.GetRoot();
}

/// A name that leaves the media root still takes its turn in the queue, and fails there.
int StartBackgroundLoad(std::string_view kFileName, std::optional<int> iActorModelIndex,
                        const std::source_location& kCaller = std::source_location::current())
{
    if (!QM_ASSERT_FOR(kCaller, ms_pkLoaderInstance))
        return QmFileLoader::QUEUE_FULL;

    // The empty path stands for a name that could not be resolved. The queue still gives it an id,
    // so the caller learns of the failure by polling, as with a missing file.
    const int iLoadID = ms_pkLoaderInstance->kQueue.Start(Resolve(kFileName, kCaller).value_or(""),
                                                          iActorModelIndex, kCaller);
    if (iLoadID == QmFileLoader::QUEUE_FULL)
        QM_REPORT_FOR(kCaller, "Queue full on load of '%s'\n", std::string(kFileName).c_str());
    return iLoadID;
}
} // namespace

// Asking for quiet covers a missing file only; one that exists but cannot be read is reported
// regardless. The root is named after its full path, just as the background queue names its
// models.
Ref<engine::Node> QmFileLoader::LoadUniqueNIF(const std::string& kPath, bool bReportMissing)
{
    if (!QmAssetFiles::CheckExists(kPath, bReportMissing, std::source_location::current()))
        return nullptr;

    Ref<engine::Node> spRoot = ReadModel(kPath);
    if (spRoot)
        spRoot->SetName(kPath);
    else
        QmAssetFiles::ReportUnreadable(kPath, std::source_location::current());
    CallLoadHook();
    return spRoot;
}

// Builds in three steps: the actor file, which lists the model and the sequences, then the model,
// then the sequences. A missing model gives up the whole actor, while a sequence that fails is
// reported and left out.
Ref<engine::Actor> QmFileLoader::LoadUniqueActor(const std::string& kPath, int iModelIndex)
{
    Ref<engine::Actor> spActor = QmAssetFiles::OpenActor(kPath, std::source_location::current());
    if (!spActor)
        return nullptr;

    const std::string kModelPath = QmAssetFiles::GetActorModelFileName(*spActor, kPath, iModelIndex);
    Ref<engine::Node> spModel = LoadUniqueNIF(kModelPath, true);
    // An actor without its body would stand on the field as nothing: it is no actor at all.
    if (!spModel)
    {
        QmAssetFiles::ReportActorWithoutModel(kModelPath, std::source_location::current());
        return nullptr;
    }
    spActor->SetModel(std::move(spModel));

    for (std::size_t i = 0; i < spActor->GetFile().sequences.size(); ++i)
    {
        QmAssetFiles::LoadSequence(*spActor, i, std::source_location::current());
        // The hook runs after the first sequence and then after each eighth one: 20 sequences give
        // calls at i = 0, 8 and 16.
        if (i % SEQUENCES_PER_HOOK_CALL == 0)
            CallLoadHook();
    }
    return spActor;
}

Ref<engine::Actor> QmFileLoader::LoadSharedActor(const std::string& kPath)
{
    // This reference stays good while the load runs the hook, even if the hook loads other actors,
    // because std::map does not move its entries on insertion. Erasing this entry in the meantime
    // would break it.
    Ref<engine::Actor>& spCached = ms_pkLoaderInstance->kActors[kPath];
    // A failed load leaves a null entry, which counts as not loaded, so the next request tries the
    // file again.
    if (!spCached)
        spCached = LoadUniqueActor(kPath, 0);
    CallLoadHook();
    return spCached ? spCached->Clone() : nullptr;
}

// The hook runs once the file has been decoded, whether or not that worked; a missing file returns
// before it.
Ref<engine::Texture> QmFileLoader::LoadUniqueTexture(const std::string& kPath, bool bReportMissing)
{
    if (!QmAssetFiles::CheckExists(kPath, bReportMissing, std::source_location::current()))
        return nullptr;

    std::optional<engine::Image> kImage = engine::LoadPicture(kPath);
    if (!kImage)
        QmAssetFiles::ReportUnreadable(kPath, std::source_location::current());
    CallLoadHook();
    return kImage ? MakeRef<engine::Texture>(std::move(*kImage)) : nullptr;
}

Ref<engine::Texture> QmFileLoader::LoadSharedTexture(const std::string& kPath, bool bReportMissing)
{
    Ref<engine::Texture>& spCached = ms_pkLoaderInstance->kTextures[kPath];
    if (!spCached)
        spCached = LoadUniqueTexture(kPath, bReportMissing);
    // The cache keeps the original and hands out clones. ReleaseUnusedTextures depends on this: an
    // original without clones is one that nobody outside uses. Handing out the original itself
    // would make it look unused.
    return spCached ? spCached->Clone() : nullptr;
}

bool QmFileLoader::Initialize(int iBackgroundQueueSize)
{
    QM_ASSERT(iBackgroundQueueSize > 0);
    // The check needs no loader, so it can come first. The marker already has a packed suffix,
    // which no plain suffix matches, so its name stays as it is even if the flag is still set from
    // before.
    s_bPacked = FileExists(PACKED_MARKER);
    ms_pkLoaderInstance = std::make_unique<Loader>(iBackgroundQueueSize);
    return true;
}

// The flag and the hook are reset along with the loader, so a later Initialize needs its hook set
// again.
void QmFileLoader::Shutdown()
{
    ms_pkLoaderInstance.reset();
    s_bPacked = false;
    s_kLoadHook = nullptr;
}

std::string QmFileLoader::GetPackedFileName(std::string_view kFileName)
{
    for (const auto& [kPlain, kPacked] : PACKED_EXTENSIONS)
    {
        // Only the suffix is swapped, whatever its case: in packed media "walk.kf" has 7
        // characters, loses 3 and becomes "walk.qad". A name with a suffix outside the table, or
        // one that is packed already, comes back unchanged.
        if (s_bPacked && engine::EndsWithNoCase(kFileName, kPlain))
            return std::string(kFileName.substr(0, kFileName.size() - kPlain.size())).append(kPacked);
    }
    return std::string(kFileName);
}

std::string QmFileLoader::FindFile(std::string_view kFileName)
{
    const std::optional<std::string> kPath = Resolve(kFileName);
    return kPath && engine::FileExists(*kPath) ? *kPath : std::string();
}

Ref<engine::Node> QmFileLoader::LoadNIF(std::string_view kFileName, bool bReportMissing)
{
    const std::optional<std::string> kPath = ResolveForLoad(kFileName);
    return kPath ? LoadUniqueNIF(*kPath, bReportMissing) : nullptr;
}

Ref<engine::Actor> QmFileLoader::LoadActor(std::string_view kFileName, bool bUnique, int iModelIndex)
{
    const std::optional<std::string> kPath = ResolveForLoad(kFileName);
    if (!kPath)
        return nullptr;
    // The model index counts for a unique actor only. The cache has one entry per path, built with
    // index 0, so a shared request with another index still gets that one.
    return bUnique ? LoadUniqueActor(*kPath, iModelIndex) : LoadSharedActor(*kPath);
}

Ref<engine::Texture> QmFileLoader::LoadTexture(std::string_view kFileName, bool bUnique, bool bReportMissing)
{
    const std::optional<std::string> kPath = ResolveForLoad(kFileName);
    if (!kPath)
        return nullptr;
    return bUnique ? LoadUniqueTexture(*kPath, bReportMissing) : LoadSharedTexture(*kPath, bReportMissing);
}

void QmFileLoader::ReleaseUnusedTextures(std::string_view kFolder)
{
    const std::optional<std::string> kPlace = ResolveForLoad(kFolder);
    if (!kPlace)
        return;
    std::erase_if(
        ms_pkLoaderInstance->kTextures, [&kPlace](const auto& kEntry)
        { return kEntry.first.starts_with(*kPlace) && (!kEntry.second || !kEntry.second->HasClones()); });
}

bool QmFileLoader::IsTextureCached(std::string_view kFileName)
{
    const std::optional<std::string> kPath = Resolve(kFileName);
    return ms_pkLoaderInstance && kPath && ms_pkLoaderInstance->kTextures.contains(*kPath);
}

Ref<engine::Font> QmFileLoader::LoadFont(std::string_view kFontFile)
{
    const std::optional<std::string> kPath = ResolveForLoad("fonts/" + std::string(kFontFile));
    if (!kPath)
        return nullptr;

    // Unlike the actor and texture caches, this one remembers failure: the entry exists after the
    // first try, so a font that could not be loaded stays null, without a second read or report,
    // until Shutdown.
    const auto [kEntry, bIsNew] = ms_pkLoaderInstance->kFonts.try_emplace(*kPath);
    if (bIsNew)
    {
        // Extracting takes the prepared load out of its map, so its result is used once. If
        // PrepareFont was not called for this path, the font is loaded here and now.
        auto kLoad = ms_pkLoaderInstance->kFontLoads.extract(*kPath);
        kEntry->second = kLoad ? kLoad.mapped().Take() : engine::LoadFont(*kPath);
        if (!kEntry->second)
            QM_REPORT("Error loading font '%s'\n", kPath->c_str());
    }
    CallLoadHook();
    return kEntry->second;
}

void QmFileLoader::PrepareFont(std::string_view kFontFile)
{
    const std::optional<std::string> kPath = ResolveForLoad("fonts/" + std::string(kFontFile));
    // A font that is cached already is not decoded again, and try_emplace starts nothing when a
    // decode for the same path is waiting.
    if (kPath && !ms_pkLoaderInstance->kFonts.contains(*kPath))
        ms_pkLoaderInstance->kFontLoads.try_emplace(*kPath, *kPath);
}

const TiXmlElement* QmFileLoader::LoadXML(std::string_view kFileName, const char* pszType,
                                          int iHighestVersion, bool bReportFailure)
{
    const std::optional<std::string> kPath = ResolveForLoad(kFileName);
    if (!kPath)
        return nullptr;

    const auto [kEntry, bIsNew] = ms_pkLoaderInstance->kDocuments.try_emplace(*kPath, kFileName);
    // The type, the version and the reporting flag matter for the first request of a path only.
    // Later requests get the same document, even when its load failed, until ClearXMLCache.
    if (bIsNew)
        kEntry->second.LoadFile(bReportFailure, 0, iHighestVersion, pszType);
    CallLoadHook();
    return kEntry->second.GetRoot();
}

void QmFileLoader::ClearXMLCache()
{
    if (!ms_pkLoaderInstance)
        return;
    ms_pkLoaderInstance->kDocuments.clear();
    ms_pkLoaderInstance->spReadAhead.reset();
}

void QmFileLoader::ReadAheadXML(std::span<const std::string> kFileNames)
{
    if (!QM_ASSERT(ms_pkLoaderInstance))
        return;
    std::vector<std::string> kPaths;
    for (const std::string& kFileName : kFileNames)
    {
        // The list holds the full paths that FindFile gives, and TakeReadAhead looks them up in
        // that form.
        if (std::string kPath = FindFile(kFileName); !kPath.empty())
            kPaths.push_back(std::move(kPath));
    }
    // Assignment alone would build the new reader before destroying the old one; the reset makes
    // sure that the old one is gone first.
    ms_pkLoaderInstance->spReadAhead.reset();
    ms_pkLoaderInstance->spReadAhead = std::make_unique<QmReadAhead>(std::move(kPaths));
}

std::optional<QmReadAhead::Document> QmFileLoader::TakeReadAhead(const std::string& kPath)
{
    if (!ms_pkLoaderInstance || !ms_pkLoaderInstance->spReadAhead)
        return std::nullopt;
    return ms_pkLoaderInstance->spReadAhead->Take(kPath);
}

int QmFileLoader::StartBackgroundLoadNIF(std::string_view kFileName)
{
    return StartBackgroundLoad(kFileName, std::nullopt);
}

int QmFileLoader::StartBackgroundLoadActor(std::string_view kFileName, int iModelIndex)
{
    // Passing an index, even 0, is what marks the load as an actor; the model load above passes
    // none.
    return StartBackgroundLoad(kFileName, iModelIndex);
}

QmFileLoader::LoadStatus QmFileLoader::CheckBackgroundLoadCore(int iLoadID,
                                                               Ref<engine::Actor>* pspActorManager,
                                                               Ref<engine::Node>* pspNifRoot)
{
    if (!QM_ASSERT(ms_pkLoaderInstance))
        return LOAD_NOT_ACTIVE;
    return ms_pkLoaderInstance->kQueue.Poll(iLoadID, pspActorManager, pspNifRoot);
}

bool QmFileLoader::CancelBackgroundLoad(int iLoadID)
{
    // A call without a loader gives false and no report, so ids may still be cancelled after
    // Shutdown. The single id is passed as a span of length one.
    return ms_pkLoaderInstance && ms_pkLoaderInstance->kQueue.Cancel({&iLoadID, 1});
}

bool QmFileLoader::CancelBackgroundLoads(std::span<const int> paeLoadIDs)
{
    return ms_pkLoaderInstance && ms_pkLoaderInstance->kQueue.Cancel(paeLoadIDs);
}

void QmFileLoader::SetLoadHook(std::function<void()> kHook)
{
    s_kLoadHook = std::move(kHook);
}
