// Owns the field's non-player characters and item boxes, and drives them like a third team.
#pragma once

#include "characters/CharacterState.h"
#include "match/TeamUpdate.h"

#include <span>

namespace engine
{
class Node;
class SceneObject;
} // namespace engine
class NonPlayableCharacter;

class NPCManager : public RefCounted, public TeamUpdate
{
public:
    NPCManager();
    ~NPCManager() override;

    /// Builds a character from each run of like-named children of the node; false without a node.
    bool Initialize(engine::Node* pkGroup);
    void Shutdown();

    void Reset() override;
    void PreUpdate() override;
    void Update(float fTime, float fDeltaTime) override;
    void PostUpdate(float fTime, float fDeltaTime) override;

    /// Takes over an initialised character and puts it into the world.
    void Add(Ref<NonPlayableCharacter> spCharacter);
    const std::vector<Ref<NonPlayableCharacter>>& GetCharacters() const { return m_kCharacters; }
    NonPlayableCharacter* FindByUniqueID(int iUniqueID) const;
    std::vector<Character*> GetScriptSafeNPCs() const;
    /// Takes every character that is not listed out of the world.
    void RemoveAllExcept(std::span<Character* const> kKept);
    /// Adds the characters that the computer's players notice, when asked for those, and sorts the list.
    void GetNPCsByDistance(const Vec3& kPoint, ProximityList& kList, bool bOnlyDetected) const;

private:
    void CreateFromRun(std::span<engine::SceneObject* const> kRun);

    std::vector<Ref<NonPlayableCharacter>> m_kCharacters;
    engine::Node* m_pkGroup = nullptr;
};
