// The one door to the media folder. It resolves names, keeps caches of the things that are shared, and
// streams models and actors in the background. Every name is relative to the media root, with either slash,
// and cannot leave it. A failure is reported and gives an empty result.
#pragma once

#include "core/framework/QmReadAhead.h"
#include "core/framework/Types.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

class TiXmlElement;

namespace engine
{
class Actor;
class Font;
class Node;
class Texture;
} // namespace engine

class QmFileLoader
{
public:
    /// Stands where a load id is kept and there is no load. Real ids have 16 bits.
    static constexpr int NO_LOAD = 0x10000;
    /// What starting a load gives when the queue has no room.
    static constexpr int QUEUE_FULL = -1;

    enum LoadStatus
    {
        LOAD_NOT_ACTIVE = -2,
        LOAD_FAILED = -1,
        LOAD_QUEUED = 0,
        LOAD_IN_PROGRESS = 1,
        LOAD_COMPLETE = 2
    };

    static bool Initialize(int iBackgroundQueueSize);
    static void Shutdown();

    /// The name with the packed extension, when the installed media are packed.
    static std::string GetPackedFileName(std::string_view kFileName);

    /// The path on disk of the (packed) name; empty when there is no such file. A name that leaves the media
    /// root is reported.
    static std::string FindFile(std::string_view kFileName);
    static bool FileExists(std::string_view kFileName) { return !FindFile(kFileName).empty(); }

    /// A model's root node; always a new copy.
    static Ref<engine::Node> LoadNIF(std::string_view kFileName, bool bReportMissing = true);

    /// An actor with its model and sequences. A unique one is built anew, with the model "base_idle<n>.nif"
    /// when the index is above 0; otherwise it is a clone of the cached one.
    static Ref<engine::Actor> LoadActor(std::string_view kFileName, bool bUnique = false,
                                        int iModelIndex = 0);

    /// A picture file, or a model file that holds one picture. Unless unique, it comes from the cache.
    static Ref<engine::Texture> LoadTexture(std::string_view kFileName, bool bUnique = false,
                                            bool bReportMissing = true);

    /// Lets go of the cached pictures that nothing else holds any more, and of the graphics driver's copies
    /// of them; the next load of one reads its file again. Given a folder, only of the pictures in it.
    static void ReleaseUnusedTextures(std::string_view kFolder = {});
    /// Whether the cache holds the picture now.
    static bool IsTextureCached(std::string_view kFileName);

    /// A font of the folder "fonts", from the cache.
    static Ref<engine::Font> LoadFont(std::string_view kFontFile);
    /// Starts decoding a font on a thread of its own, for a LoadFont to come.
    static void PrepareFont(std::string_view kFontFile);

    /// The root element of a cached document, or null. It lives until ClearXMLCache.
    static const TiXmlElement* LoadXML(std::string_view kFileName, const char* pszType, int iHighestVersion,
                                       bool bReportFailure = true);
    /// Also drops the documents read ahead that no load took.
    static void ClearXMLCache();
    /// Starts parsing these XML files on a thread of their own, for the loads of the next frames; replaces
    /// the files read ahead before. Names that leave the media root or do not exist are left out.
    static void ReadAheadXML(std::span<const std::string> kFileNames);
    /// The file at that full path as read ahead, once; empty when it was not read ahead.
    static std::optional<QmReadAhead::Document> TakeReadAhead(const std::string& kPath);

    /// Queues a load and returns its id, or QUEUE_FULL. One load runs at a time, in order of arrival.
    static int StartBackgroundLoadNIF(std::string_view kFileName);
    static int StartBackgroundLoadActor(std::string_view kFileName, int iModelIndex = 0);

    /// Advances a load; call it once a frame. LOAD_COMPLETE sets the actor or the root, and like LOAD_FAILED
    /// is answered once. A model that turns out to be corrupt completes with an empty root.
    static LoadStatus CheckBackgroundLoadCore(int iLoadID, Ref<engine::Actor>* pspActorManager,
                                              Ref<engine::Node>* pspNifRoot);

    /// True when anything was queued or active, and is now gone. NO_LOAD entries are skipped.
    static bool CancelBackgroundLoad(int iLoadID);
    static bool CancelBackgroundLoads(std::span<const int> paeLoadIDs);

    /// The hook runs during and after every foreground load, so that the loading screen can draw.
    static void SetLoadHook(std::function<void()> kHook);

private:
    /// The loads below the public ones take the full, packed path.
    static Ref<engine::Node> LoadUniqueNIF(const std::string& kPath, bool bReportMissing);
    static Ref<engine::Actor> LoadUniqueActor(const std::string& kPath, int iModelIndex);
    static Ref<engine::Actor> LoadSharedActor(const std::string& kPath);
    static Ref<engine::Texture> LoadUniqueTexture(const std::string& kPath, bool bReportMissing);
    static Ref<engine::Texture> LoadSharedTexture(const std::string& kPath, bool bReportMissing);
};
