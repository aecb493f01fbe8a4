// What a message carries besides its name. Each subsystem derives the payloads that it posts.
#pragma once

#include <memory>

class MessageHandler;

class MessageData
{
public:
    explicit MessageData(MessageHandler* pkSender = nullptr) : m_pkSender(pkSender) {}
    MessageData(const MessageData&) = default;
    MessageData& operator=(const MessageData&) = default;
    virtual ~MessageData() = default;

    /// A payload of the same type with the same fields.
    virtual std::unique_ptr<MessageData> Clone() const { return std::make_unique<MessageData>(*this); }

    MessageHandler* m_pkSender;
};

/// Supplies Clone: `struct FooMsgData : ClonableMessageData<FooMsgData> { ... };`
template <class Derived, class Base = MessageData>
class ClonableMessageData : public Base
{
public:
    using Base::Base;

    std::unique_ptr<MessageData> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// A payload of one integer.
struct IntMessageData : ClonableMessageData<IntMessageData>
{
    int m_iValue = 0;
};
