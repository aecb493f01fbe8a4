// Nodes that send a named message.
#pragma once

#include "behaviors/Behavior.h"

class PostMsgBehaviorInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    MsgDestination m_eDestination = MsgDestination::Everyone;
    std::string m_kMessage;
};

/// Sends its own message, or that of its PostMsgBehaviorData, and completes.
class PostMsgBehavior : public Behavior
{
public:
    /// A node built in code, which broadcasts.
    explicit PostMsgBehavior(Character* pkOwner, std::string kMessage = {});
    PostMsgBehavior(const PostMsgBehaviorInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<PostMsgBehavior>(*this); }

protected:
    void OnCoreStart() override;
    /// The payload may be null; that of the node's data takes its place.
    void SendMsg(std::unique_ptr<MessageData> spPayload);

private:
    void Deliver(std::unique_ptr<MessageData> spPayload) const;

    MsgDestination m_eDestination = MsgDestination::Everyone;
    std::string m_kMessage;
};

class ResendMsgInfo : public PostMsgBehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::string m_kIncomingMessage;
};

/// Waits for a message and passes its payload on under another name.
class ResendMsg : public PostMsgBehavior
{
public:
    using PostMsgBehavior::PostMsgBehavior;

    Ref<Behavior> Clone() const override { return MakeRef<ResendMsg>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_bResent); }

private:
    void RelayInbox();

    bool m_bResent = false;
};
