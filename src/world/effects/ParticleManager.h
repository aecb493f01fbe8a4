// Dust, splashes and ripples, started by message. Every type is cloned a few times when it loads, so that a
// start never allocates; when all its clones are busy, the oldest is taken over.
#pragma once

#include "core/framework/MessageHandler.h"
#include "core/framework/QmPool.h"
#include "core/framework/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Node;
class ParticleSystem;
class SceneObject;
} // namespace engine

class ParticleManager : public MessageHandler
{
public:
    /// Creates the manager on first use.
    static ParticleManager* GetInstance();

    /// In this order: a field's types take precedence over the global ones.
    void LoadEffectsForField(const std::string& kFieldFolder);
    void LoadGlobalEffects();
    /// An empty path gives a type that starts nothing.
    bool LoadEffect(const std::string& kType, int iCount, const std::string& kModelFile);
    /// Sets the field's own systems looping; false when it has none.
    static bool InitializeFieldParticleGroup(engine::Node* pkFieldScene);

    void Update(float fClock);
    /// An instance of each type that has a model; each is out of the world until an effect starts it.
    std::vector<engine::SceneObject*> GetSampleInstances();
    /// Deletes the manager, if there is one.
    static void Terminate();

    /// Posts "Start Particle Effect" to the manager.
    static void PostStart(MessageHandler* pkSender, const std::string& kType, const Vec3& kPosition);
    void StartEffect(float fTime, const std::string& kType, const Vec3& kPosition, const std::string& kName);
    void StopEffect(const std::string& kName, float fTime);

private:
    friend struct std::default_delete<ParticleManager>;

    /// One instance.
    struct ParticlePoolElement
    {
        Ref<engine::SceneObject> spClone;
        std::vector<engine::ParticleSystem*> kSystems;
        float fStartTime = -1.0f; ///< the game clock at its latest start
        std::string kName;

        /// Its first system has stopped emitting, and the last particle has gone.
        bool IsSpent() const;
    };

    /// One type.
    struct ParticleSystemElement
    {
        ParticleSystemElement(std::string kTypeName, const engine::Node* pkModel, int iCount);

        /// Takes an instance out of the world and returns it to the pool.
        void Recycle(ParticlePoolElement& kInstance, float fTime);
        /// A free instance, or else the oldest; null when the type has nothing to show.
        ParticlePoolElement* TakeInstance(float fTime);

        std::string kType;
        QmPool<ParticlePoolElement> kPool;
    };

    ParticleManager();
    ~ParticleManager() override;

    void LoadEffectsFromXML(const std::string& kFolder, const std::string& kListFile);
    void HandleMessages(float fTime);
    ParticleSystemElement* FindType(const std::string& kType);
    /// The first running instance of that name, and its type.
    std::pair<ParticleSystemElement*, ParticlePoolElement*> FindRunning(const std::string& kName);

    std::vector<ParticleSystemElement> m_kTypes;
};
