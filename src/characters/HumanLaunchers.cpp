// The rackets, bats and throwing sticks that go with some of the special balls.
#include "characters/Human.h"

#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/scene/Node.h"
#include "world/Ball.h"
#include "world/WorldManager.h"

namespace
{
int FindOverlay(const OverlaySequenceMap& kOverlays, int iAnimID)
{
    // An animation without an overlay is normal and gives NO_COMPANION without a report.
    const auto kEntry = kOverlays.find(iAnimID);
    return kEntry != kOverlays.end() ? kEntry->second : Character::NO_COMPANION;
}
} // namespace

engine::Node* Human::FindLauncherNode(const std::string& kName) const
{
    engine::Node* pkNode = GetSceneRoot()->Find<engine::Node>(kName);
    // A missing node is reported but not fatal: the launcher keeps a null and the getters fall
    // back to the character's own node.
    if (!pkNode)
        QM_REPORT("'%s' does not have a '%s' node\n", GetModelString(), kName.c_str());
    return pkNode;
}

void Human::LoadLauncher(const LauncherInfo& kInfo)
{
    // Map entries keep their address as others are added, so m_pkLauncher may point at one. The
    // info is kept by pointer and must outlive this character.
    LauncherAttachment& kLauncher = m_kLaunchers[kInfo.m_iItemType];
    kLauncher.pkInfo = &kInfo;
    kLauncher.spScene = QmFileLoader::LoadNIF(kInfo.m_kAttachmentFile);

    // A bat leaves the ball to the other hand; a throwing stick holds it in its cup.
    if (kInfo.m_eType == LauncherInfo::WHACKER)
    {
        kLauncher.pkBallNode = FindLauncherNode(GetConfig()->GetFolder() + ":ball_attach2");
    }
    else if (kInfo.m_eType == LauncherInfo::CHUCK_IT)
    {
        kLauncher.pkSnapLocator = FindLauncherNode("launcher_snap_locator");
        kLauncher.pkBallNode =
            kLauncher.spScene ? kLauncher.spScene->Find<engine::Node>("ball_attach") : nullptr;
        if (!kLauncher.pkBallNode)
            QM_REPORT("'%s' does not have a 'ball_attach' node\n", kInfo.m_kAttachmentFile.c_str());
    }

    for (const std::string& kName : kInfo.m_kHiddenObjects)
    {
        if (engine::SceneObject* pkObject = GetSceneRoot()->FindByName(kName))
        {
            kLauncher.kHiddenObjects.push_back(pkObject);
            m_kHiddenObjects.push_back(pkObject);
        }
        else
            QM_REPORT("'%s' does not have a '%s' object to hide\n", GetModelString(), kName.c_str());
    }
}

int Human::GetLauncherItemInfo(int iAnimID, bool& bSynchronize) const
{
    bSynchronize = false;
    // An equipped launcher decides alone, attached or not, and its overlays are not synchronized.
    // Without one, the overlays for empty hands apply, synchronized, and only while he does not
    // carry the ball.
    if (m_pkLauncher)
        return FindOverlay(m_pkLauncher->pkInfo->m_kOverlays, iAnimID);
    const OverlaySequenceMap& kOverlays = GetConfig()->m_kNoBallOverlays;
    if (kOverlays.empty() || IsBallCarrier())
        return NO_COMPANION;
    bSynchronize = true;
    return FindOverlay(kOverlays, iAnimID);
}

engine::Node* Human::GetBallAttachNode() const
{
    // A launcher without its ball node (reported when it was loaded) leaves the ball in his hand.
    return m_bLauncherAttached && m_pkLauncher->pkBallNode ? m_pkLauncher->pkBallNode
                                                           : Character::GetBallAttachNode();
}

engine::Node* Human::GetBallSnapLocator() const
{
    // Being equipped is enough here, whereas GetBallAttachNode also wants the launcher attached.
    return m_pkLauncher && m_pkLauncher->pkSnapLocator ? m_pkLauncher->pkSnapLocator
                                                       : Character::GetBallSnapLocator();
}

void Human::EquipLauncher(int iItemType, bool bAttachNow)
{
    const auto kEntry = m_kLaunchers.find(iItemType);
    // A ball type without a launcher gives null, which puts the current one away. Asking for the
    // launcher already equipped leaves it untouched.
    LauncherAttachment* pkWanted = kEntry != m_kLaunchers.end() ? &kEntry->second : nullptr;
    if (pkWanted != m_pkLauncher)
    {
        UnequipLauncher();
        m_pkLauncher = pkWanted;
    }
    if (bAttachNow)
        AttachLauncher();
}

void Human::UnequipLauncher()
{
    // Must come first, since detaching still works through m_pkLauncher. This also keeps the rule
    // that an attached launcher is never null.
    DetachLauncher();
    m_pkLauncher = nullptr;
}

void Human::AttachLauncher()
{
    // The base class version gives the hand itself, never a node on a launcher.
    engine::Node* pkHand = Character::GetBallAttachNode();
    // A launcher whose file is missing, or a model without a hand to hold it (both reported when they
    // were loaded), is not attached: there is nothing to hang, or nowhere.
    if (!m_pkLauncher || m_bLauncherAttached || !m_pkLauncher->spScene || !pkHand)
        return;

    // Clears the file's own placement, so the launcher sits exactly at the hand, turned half way
    // round when its info asks for it.
    m_pkLauncher->spScene->SetTranslate(engine::ZERO);
    m_pkLauncher->spScene->SetRotate(
        engine::RotationX(m_pkLauncher->pkInfo->m_bFlipAboutX ? engine::PI : 0.0f));
    pkHand->AttachChild(m_pkLauncher->spScene);
    OnAttachmentsChanged();
    for (engine::SceneObject* pkObject : m_pkLauncher->kHiddenObjects)
        pkObject->SetHidden(true);
    m_bLauncherAttached = true;
}

void Human::DetachLauncher()
{
    // The flag is cleared before anything else, so GetBallAttachNode below already answers with
    // the hand. A second call finds it cleared and does nothing.
    if (!std::exchange(m_bLauncherAttached, false))
        return;

    // A carried ball moves to the hand before the launcher goes; otherwise it would leave the
    // scene along with the launcher it hangs on.
    if (const Ball* pkBall = WorldManager::GetInstance()->GetFootball(); IsBallCarrier())
        GetBallAttachNode()->AttachChild(pkBall->GetSceneRoot());
    m_pkLauncher->spScene->Detach();
    OnAttachmentsChanged();
    for (engine::SceneObject* pkObject : m_pkLauncher->kHiddenObjects)
        pkObject->SetHidden(false);
}
