// Plays the short scenes of a match: the fly-in, the breaks between quarters and the result. A scene file
// holds an authored camera and says which characters appear, where, and what they do.
#pragma once

#include "core/framework/MessageHandler.h"
#include "core/framework/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Node;
struct Transform;
} // namespace engine

class Behavior;
class Character;
class Dominion;
class WayPoint;

class ScriptManager : public MessageHandler
{
public:
    /// The one script manager of the whole run.
    static ScriptManager* GetInstance();

    ScriptManager();
    ~ScriptManager() override;

    /// Loads a scene and its groups of characters; true when a scene is held.
    bool LoadScriptFile(const std::string& kPath);
    /// Clears the field and starts a scene; false when it could not be loaded.
    bool StartScript(float fTime, const std::string& kPath);
    bool IsSceneLoaded() const { return m_spScene.Get() != nullptr; }
    bool IsScriptRunning() const { return !m_kCharacters.empty() && !m_bStopped; }
    /// One frame of the scene; false when none runs.
    bool Update(float fTime, float fStep);
    /// Ends the scene; its characters hold still until it is unloaded.
    void StopScript(float fTime);
    /// Gives the characters and the camera back to the match.
    void UnloadScript(float fTime);

    /// Fills in where a character stands at a waypoint, and returns the behaviour that moves him on from
    /// there; none without a waypoint.
    static Ref<Behavior> ScriptSpawnHelper(WayPoint* pkWayPoint, Character* pkCharacter,
                                           engine::Transform& kPlacement);

private:
    void StartCamera(const std::string& kPath) const;
    void SpawnGroup(float fTime, const Dominion& kGroup);
    void AddCharacter(Character* pkCharacter);

    bool m_bStopped = false;
    std::vector<std::unique_ptr<Dominion>> m_kGroups;
    std::vector<Character*> m_kCharacters;
    Ref<engine::Node> m_spScene;
};
