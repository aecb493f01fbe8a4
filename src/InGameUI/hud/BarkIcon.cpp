#include "InGameUI/hud/BarkIcon.h"

#include "InGameUI/SceneUtilities.h"
#include "characters/Human.h"
#include "core/config/TuningData.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/animation/Actor.h"
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

namespace
{
constexpr int POP_UP_SEQUENCE = 0;
constexpr float ICON_SCALE = 3.0f;
constexpr Color DEFAULT_COLOR(0.4263f, 1.0f, 0.422f);

/// The quarterback of the side with the ball, while that side is on offense.
const Character* FindCallingQuarterback()
{
    const WorldManager& kWorld = *WorldManager::GetInstance();
    const TeamSide eSide = kWorld.GetSideWithBall();
    const TeamManager* pkTeam = eSide == SIDE_HOME || eSide == SIDE_AWAY ? kWorld.GetTeam(eSide) : nullptr;
    return pkTeam && pkTeam->GetRole() == TeamRole::Offense ? pkTeam->GetQuarterback() : nullptr;
}

/// The colour of the dog's player, or else of the quarterback that it is calling to.
Color ChooseColor(const Character& kDog)
{
    const Character* pkPlayed = kDog.IsUserControlled() ? &kDog : FindCallingQuarterback();
    if (!pkPlayed || !pkPlayed->IsUserControlled())
        return DEFAULT_COLOR;
    return TuningData::GetInstance()
        ->m_kGeneral.m_kCursorData.m_akColorSets.at(pkPlayed->GetControllingUser())
        .m_kDiffuse;
}
} // namespace

BarkIcon::BarkIcon() = default;
BarkIcon::~BarkIcon() = default;

bool BarkIcon::Initialize()
{
    m_spActor = QmFileLoader::LoadActor("BarkExclamation/BarkIcon.kfm");
    if (!m_spActor)
        return false;
    m_spCharacterRoot = m_spActor->GetModel();
    if (!QM_ASSERT(m_spCharacterRoot))
        return true;

    m_pkMaterial = Util_FindMaterial(m_spCharacterRoot->FindByName("polySurface9"));
    m_spCharacterRoot->SetScale(ICON_SCALE);
    ReturnToWorld(0.0f);
    return true;
}

void BarkIcon::ShowOnDog(Character* pkDog, float fTime)
{
    // An icon whose files are missing, or a dog whose model lacks the node that it rides on, would bring the
    // match down here: the bark is still signalled.
    if (m_spCharacterRoot && pkDog->GetBallAttachNode())
    {
        if (pkDog != m_pkDog)
            MoveToDog(*pkDog);
        m_spActor->Reset();
        m_spActor->SetTarget(POP_UP_SEQUENCE);
        m_spActor->Update(fTime);
        const engine::Sequence* pkPopUp = m_spActor->GetSequence(POP_UP_SEQUENCE);
        m_fEndTime = fTime + (pkPopUp ? pkPopUp->GetDuration() : 0.0f);
    }
    MessageDispatcher::PostMessage("SignalBark", pkDog);
}

void BarkIcon::MoveToDog(Character& kDog)
{
    m_pkDog = &kDog;
    kDog.GetBallAttachNode()->AttachChild(m_spCharacterRoot);
    if (m_pkMaterial) // an icon whose model lacks its material keeps the model's own colour
        m_pkMaterial->emissive = ChooseColor(kDog);
    m_spCharacterRoot->SetHidden(false);
    kDog.OnAttachmentsChanged();
}

void BarkIcon::Update(float fTime)
{
    if (!m_pkDog)
        return;

    if (fTime <= m_fEndTime)
    {
        m_spActor->Update(fTime);
        return;
    }
    ReturnToWorld(fTime);
    std::exchange(m_pkDog, nullptr)->OnAttachmentsChanged();
}

void BarkIcon::ReturnToWorld(float fTime)
{
    WorldManager::GetInstance()->AddObjectToWorld(m_spCharacterRoot.Get(), true);
    m_spActor->Reset();
    m_spActor->Update(fTime);
    m_spCharacterRoot->Update(fTime);
}
