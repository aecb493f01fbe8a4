// Makes the blob shadows and keeps them in three groups, one for each layer that the world draws.
#pragma once

#include "core/framework/Types.h"

#include <string>
#include <vector>

namespace engine
{
class Mesh;
class Node;
} // namespace engine

class Shadow;

class ShadowManager
{
public:
    /// Shadows are drawn this much nearer to the camera, so that uneven ground does not cut them.
    explicit ShadowManager(float fCameraOffset);
    ~ShadowManager();

    bool Initialize();
    void Update(const Vec3& kCameraPosition, float fTime);
    void Terminate();

    /// A new, hidden shadow in the main group.
    Ref<Shadow> CreateShadow(float fSize, bool bWithRing);

    /// Each takes a shadow's node, and acts only when that is in the group it is to leave.
    void MoveShadowToHades(engine::Node* pkShadow);
    void MoveShadowFromHades(engine::Node* pkShadow);
    void MoveShadowToHeaven(engine::Node* pkShadow);
    void MoveShadowFromHeaven(engine::Node* pkShadow);

    engine::Node* GetMainGroup() const { return m_spMainGroup.Get(); }
    engine::Node* GetHadesGroup() const { return m_spHadesGroup.Get(); }
    engine::Node* GetHeavenGroup() const { return m_spHeavenGroup.Get(); }

    /// A black, blended square on the ground; null when the texture is missing.
    static Ref<engine::Mesh> LoadShadowTemplate(const std::string& kTextureFile, float fSize, float fAlpha);

private:
    float m_fCameraOffset;
    Ref<engine::Mesh> m_spShadowTemplate;
    Ref<engine::Mesh> m_spRingTemplate;
    Ref<engine::Node> m_spMainGroup;
    Ref<engine::Node> m_spHadesGroup;
    Ref<engine::Node> m_spHeavenGroup;
    std::vector<Ref<Shadow>> m_kShadows;
};
