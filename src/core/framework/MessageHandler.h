// The base of everything that receives named messages. Its owner fills the inbox once a frame with
// MessageDispatcher::GetMessages and then scans it.
#pragma once

#include "core/framework/MessageData.h"

#include <string_view>
#include <vector>

/// One entry of an inbox, good for the frame in which it was collected.
struct Message
{
    /// The payload, or null when there is none, it is not a T, or the dispatcher has deleted it.
    template <class T = MessageData>
    T* GetData() const
    {
        return dynamic_cast<T*>(m_wpData.lock().get());
    }

    std::string_view m_kName; ///< zero-terminated, and valid for the whole run
    MessageHandler* m_pkSender = nullptr;
    std::weak_ptr<MessageData> m_wpData;
};

class MessageHandler
{
public:
    virtual ~MessageHandler() = default;

    /// The first entry of exactly that name (and from that sender, when one is given), or null.
    const Message* FindMessage(std::string_view kName, const MessageHandler* pkSender = nullptr) const;

    /// This frame's messages, in the order they were posted.
    const std::vector<Message>& GetInbox() const { return m_kInbox; }

private:
    friend class MessageDispatcher;

    std::vector<Message> m_kInbox;
};
