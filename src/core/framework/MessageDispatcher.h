// The game's message queue. A message posted in one frame can be collected after the next swap and is
// deleted, with its payload, at the swap after that.
#pragma once

#include "core/framework/MessageHandler.h"

class MessageDispatcher
{
public:
    enum class List
    {
        POST,
        DELIVERY
    };

    /// Queues a message for one recipient. The name is copied.
    static void PostMessage(std::string_view kName, const MessageHandler* pkRecipient,
                            std::unique_ptr<MessageData> spData = nullptr);

    /// Queues a message for every handler.
    static void BroadcastMessage(std::string_view kName, std::unique_ptr<MessageData> spData = nullptr);

    /// Deletes what was delivered and makes what was posted deliverable; once per unpaused match frame.
    static void SwapLists();

    /// Replaces the handler's inbox with the deliverable messages that are meant for it.
    static void GetMessages(MessageHandler& kHandler);

    /// Takes a collected message out of the delivery list and deletes its payload.
    static void RemoveMessage(const Message& kMessage);

    static void ClearList(List eList);

    /// Discards every message, delivered or not.
    static void ClearAll();
};
