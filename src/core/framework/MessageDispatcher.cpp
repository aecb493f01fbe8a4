/*
 * Carries messages between handlers through two lists: posts gather in one while the other is
 * handed out. SwapLists makes the gathered posts the delivery list, and GetMessages then fills a
 * handler's inbox for FindMessage to search. A message posted during delivery therefore waits for
 * the next swap.
 */
#include "core/framework/MessageDispatcher.h"

#include <algorithm>
#include <set>
#include <string>

namespace
{
struct QueuedMessage
{
    std::string_view kName;
    const MessageHandler* pkRecipient = nullptr; ///< null for a broadcast
    std::shared_ptr<MessageData> spData;         ///< the only owner; inboxes watch it
};

std::vector<QueuedMessage> s_kPostList;
std::vector<QueuedMessage> s_kDeliveryList;

/// Each distinct name is stored once, for good, so that no message or inbox depends on its sender's text.
std::string_view Intern(std::string_view kName)
{
    // Set elements stay put as others are added, so the views handed out remain valid.
    static std::set<std::string, std::less<>> s_kNames;
    const auto kKnown = s_kNames.find(kName);
    return kKnown != s_kNames.end() ? *kKnown : *s_kNames.emplace(kName).first;
}
} // namespace

const Message* MessageHandler::FindMessage(std::string_view kName, const MessageHandler* pkSender) const
{
    for (const Message& kMessage : m_kInbox)
    {
        if (kMessage.m_kName == kName && (!pkSender || kMessage.m_pkSender == pkSender))
            return &kMessage;
    }
    return nullptr;
}

void MessageDispatcher::PostMessage(std::string_view kName, const MessageHandler* pkRecipient,
                                    std::unique_ptr<MessageData> spData)
{
    // A null recipient in the queue means everyone, so a post to nobody is dropped here.
    if (pkRecipient)
        s_kPostList.push_back({Intern(kName), pkRecipient, std::move(spData)});
}

void MessageDispatcher::BroadcastMessage(std::string_view kName, std::unique_ptr<MessageData> spData)
{
    s_kPostList.push_back({Intern(kName), nullptr, std::move(spData)});
}

void MessageDispatcher::SwapLists()
{
    s_kPostList.swap(s_kDeliveryList);
    // What was swapped in is the previous round; clearing it drops those messages, fetched or not.
    s_kPostList.clear();
}

void MessageDispatcher::GetMessages(MessageHandler& kHandler)
{
    // Starting afresh keeps a second call before the next swap from doubling the messages.
    kHandler.m_kInbox.clear();
    for (const auto& [kName, pkRecipient, spData] : s_kDeliveryList)
    {
        if (!pkRecipient || pkRecipient == &kHandler)
            kHandler.m_kInbox.push_back({kName, spData ? spData->m_pkSender : nullptr, spData});
    }
}

void MessageDispatcher::RemoveMessage(const Message& kMessage)
{
    // Removing a broadcast hides it from handlers yet to call GetMessages; inboxes already filled
    // keep their entry.
    const auto kFound = std::ranges::find_if(
        s_kDeliveryList, [&](const QueuedMessage& kQueued)
        { return kQueued.kName == kMessage.m_kName && kQueued.spData.get() == kMessage.GetData(); });
    if (kFound != s_kDeliveryList.end())
        s_kDeliveryList.erase(kFound);
}

void MessageDispatcher::ClearList(List eList)
{
    (eList == List::POST ? s_kPostList : s_kDeliveryList).clear();
}

void MessageDispatcher::ClearAll()
{
    ClearList(List::POST);
    ClearList(List::DELIVERY);
}
