// Short animated scenes, such as the versus screen and the calls after a play. They are started by type,
// stand in the world or in front of the camera, and remove themselves when their animation ends.
#pragma once

#include "core/framework/MessageHandler.h"
#include "core/framework/QmPool.h"
#include "core/framework/Types.h"
#include "world/effects/EffectMessageData.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine
{
class Node;
}

class EffectManager : public MessageHandler
{
public:
    static constexpr int MAX_ACTIVE_EFFECTS = 10;

    /// How an effect stands in the world.
    struct Placement
    {
        Vec3 kPosition{0.0f};
        Vec3 kFacing{0.0f}; ///< zero keeps the scene's own rotation
        float fScale = 1.0f;
        bool bCameraRelative = true;
    };

    struct EffectTemplate
    {
        std::string kModelFile;
        Ref<engine::Node> spScene; ///< only when it is kept resident
        Placement kPlacement;
        bool bKeepResident = false;
        bool bMultiPlay = false; ///< each instance gets a clone
    };

    /// One active effect.
    struct EffectListElement
    {
        std::string kName;
        std::string kType;
        std::string kModelFile;
        Ref<engine::Node> spScene; ///< null while it loads
        Placement kPlacement;
        bool bStartPending = true;
        bool bStopRequested = false;
    };

    /// Creates the manager on first use.
    static EffectManager* GetInstance();
    /// False before the first GetInstance and after Terminate, when no effect runs.
    static bool Exists();

    /// In this order: a field's types take precedence over the global ones.
    void LoadEffectsForField(const std::string& kFieldFolder);
    void LoadEffectsForTeam(int iSide, const std::string& kQuarterbackFolder);
    void LoadGlobalEffects();

    /// The time is the application's, so effects go on while the world is held.
    void Update(float fTime);
    /// Stops what runs and deletes the manager, if there is one.
    static void Terminate();

    /// False when the EffectMap has no such type, the name is taken, or there is no room.
    bool StartEffectInMap(int iMap, const std::string& kType, const std::string& kInstanceName,
                          const EffectOverrides& kOverrides = {});
    EffectListElement* FindActiveEffect(const std::string& kInstanceName);
    /// Stops an effect at once, cancelling its load if it is still under way.
    void StopEffect(EffectListElement* pkEffect);
    /// Stops a running effect now, and one that is still being started as soon as it has its scene.
    void RequestStop(EffectListElement* pkEffect);
    void StopPlayEffects();
    int GetActiveEffectCount() const { return MAX_ACTIVE_EFFECTS - m_kActive.GetNumAvailable(); }

private:
    friend struct std::default_delete<EffectManager>;

    using TemplateMap = std::map<std::string, EffectTemplate>;

    /// The effects that wait for their models, which load one at a time.
    struct BackgroundLoadRing
    {
        static constexpr size_t CAPACITY = 6;

        std::deque<EffectListElement*> kWaiting;
        std::optional<int> iLoadID; ///< of the first one, once the loader has taken it
    };

    EffectManager();
    ~EffectManager() override;

    void LoadEffectsFromXML(const std::string& kFolder, const std::string& kListFile, int iMap, bool bGlobal);
    bool LoadEffect(int iMap, const std::string& kType, EffectTemplate kTemplate, bool bGlobal);
    void HandleMessages();
    void StartRequestedEffect(const EffectMessageData& kData);
    void UpdateEffect(EffectListElement& kEffect, float fTime);
    static void PlaceEffect(EffectListElement& kEffect, float fTime);
    static void FollowCamera(EffectListElement& kEffect);
    static void AdjustVSEffect(engine::Node& kScene);
    void FreeEffect(EffectListElement* pkEffect);

    bool QueueBackgroundLoad(EffectListElement* pkEffect);
    void PollBackgroundLoads();
    void CancelBackgroundLoad(const EffectListElement* pkEffect);
    bool StartFirstLoad();
    void FinishFirstLoad();

    std::array<TemplateMap, NUM_EFFECT_MAPS> m_akTemplates;
    QmPool<EffectListElement> m_kActive{MAX_ACTIVE_EFFECTS};
    BackgroundLoadRing m_kLoads;
};
