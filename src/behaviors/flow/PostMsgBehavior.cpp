/*
 * Sends a named message when the node starts. SendMsg settles name, destination and payload, with
 * the node's data overriding its own settings, and Deliver hands the result to the dispatcher.
 * ResendMsg reuses that path but waits for a cue: it searches the owner's inbox at start and on
 * later updates, and completes once it has passed a match on.
 */
#include "behaviors/flow/PostMsgBehavior.h"

#include "behaviors/BehaviorMessages.h"
#include "behaviors/BehaviorXml.h"
#include "characters/Character.h"
#include "core/framework/MessageDispatcher.h"
#include "world/camera/CameraManager.h"

using namespace BehaviorXml;

void PostMsgBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkPost = Child(&kElement, "PostMsgBehavior");
    m_eDestination = static_cast<MsgDestination>(ReadInt(pkPost, "Destination", 0));
    ReadAttribute(pkPost, "Msg", m_kMessage);
}

TiXmlElement& PostMsgBehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kPost = AddElement(kElement, "PostMsgBehavior");
    WriteAttribute(kPost, "Destination", static_cast<int>(m_eDestination));
    WriteAttribute(kPost, "Msg", m_kMessage);
    return kElement;
}

PostMsgBehavior::PostMsgBehavior(Character* pkOwner, std::string kMessage)
    : Behavior(pkOwner), m_kMessage(std::move(kMessage))
{
}

PostMsgBehavior::PostMsgBehavior(const PostMsgBehaviorInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_eDestination(kInfo.m_eDestination), m_kMessage(kInfo.m_kMessage)
{
}

void PostMsgBehavior::OnCoreStart()
{
    Behavior::OnCoreStart();
    SendMsg(nullptr);
}

void PostMsgBehavior::SendMsg(std::unique_ptr<MessageData> spPayload)
{
    // Without data the assert is not reached; it speaks up only when there is data of another
    // type.
    if (auto* pkData = GetData<PostMsgBehaviorData>(); m_spData && QM_ASSERT(pkData))
    {
        // Written to the members, so the data's destination and name stay in force for later
        // sends.
        m_eDestination = pkData->m_eDestination;
        if (m_eDestination < MsgDestination::Everyone || m_eDestination >= MsgDestination::Count)
            QM_REPORT("Invalid destination (%d) in behavior data\n", static_cast<int>(m_eDestination));
        if (!pkData->m_kMessage.empty())
            m_kMessage = pkData->m_kMessage;
        if (!pkData->m_spPayload)
            QM_REPORT("no message data in behavior data (Running a second time?)\n");
        // The payload is moved out, so a second run with the same data finds none and falls back
        // to the empty one below. A payload passed in by the caller is replaced as well.
        spPayload = std::move(pkData->m_spPayload);
    }

    if (!spPayload)
        spPayload = std::make_unique<MessageData>();
    // A sender already named is kept, so a relayed payload can go on naming its first sender.
    if (!spPayload->m_pkSender)
        spPayload->m_pkSender = m_pkOwner;
    Deliver(std::move(spPayload));
}

// The Target destination sends nothing when no target is set. Otherwise the target gets a fresh
// TargetMsgData, and the prepared payload goes no further.
void PostMsgBehavior::Deliver(std::unique_ptr<MessageData> spPayload) const
{
    if (m_eDestination == MsgDestination::Everyone)
        MessageDispatcher::BroadcastMessage(m_kMessage, std::move(spPayload));
    else if (m_eDestination == MsgDestination::Owner)
        MessageDispatcher::PostMessage(m_kMessage, m_pkOwner, std::move(spPayload));
    else if (m_eDestination == MsgDestination::Camera)
        MessageDispatcher::PostMessage(m_kMessage, CameraManager::GetInstance(), std::move(spPayload));
    else if (m_eDestination == MsgDestination::Target && m_pkTarget)
    {
        // Whatever the message triggers in the target is aimed back at the sender.
        auto spReply = std::make_unique<TargetMsgData>();
        spReply->m_pkSender = m_pkOwner;
        spReply->m_pkTarget = m_pkOwner;
        MessageDispatcher::PostMessage(m_kMessage, m_pkTarget, std::move(spReply));
    }
}

void ResendMsgInfo::LoadIndividual(const TiXmlElement& kElement)
{
    PostMsgBehaviorInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "ResendMsg"), "IncomingMsg", m_kIncomingMessage);
}

TiXmlElement& ResendMsgInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = PostMsgBehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "ResendMsg"), "IncomingMsg", m_kIncomingMessage);
    return kElement;
}

void ResendMsg::OnCoreStart()
{
    // PostMsgBehavior's own version is bypassed, as it would send at once without waiting for the
    // incoming message.
    Behavior::OnCoreStart();
    m_bResent = false;
    RelayInbox();
}

void ResendMsg::PostChildUpdate(float)
{
    RelayInbox();
}

void ResendMsg::RelayInbox()
{
    for (const Message& kMessage : m_pkOwner->GetInbox())
    {
        if (kMessage.m_kName != GetInfo<ResendMsgInfo>().m_kIncomingMessage)
            continue;
        const MessageData* pkPayload = kMessage.GetData();
        // The inbox keeps its own payload, so a clone is sent. The loop goes on after a match: two
        // matching messages are relayed as two.
        SendMsg(pkPayload ? pkPayload->Clone() : nullptr);
        m_bResent = true;
    }
}
