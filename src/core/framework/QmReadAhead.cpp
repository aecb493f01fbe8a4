/*
 * Hands parsed documents from one worker to the loads that ask for them. The worker files each
 * result under its path and wakes the waiters; a load claims its path first, then waits for the
 * result or for the worker's end. One mutex guards both collections and the stop flag.
 */
#include "core/framework/QmReadAhead.h"

#include "engine/base/Files.h"

#include <tinyxml.h>

namespace
{
QmReadAhead::Document ParseFile(const std::string& kPath)
{
    QmReadAhead::Document kDocument{.spDocument = std::make_unique<TiXmlDocument>()};
    if (const std::optional<engine::Bytes> kBytes = engine::ReadFile(kPath))
    {
        // Stays false for an unreadable file, which still yields a document, so that a waiting
        // load is woken.
        kDocument.bRead = true;
        kDocument.spDocument->Parse(std::string(kBytes->begin(), kBytes->end()).c_str());
    }
    return kDocument;
}
} // namespace

QmReadAhead::QmReadAhead(std::vector<std::string> kPaths) : m_kUntaken(kPaths.begin(), kPaths.end())
{
    // Started last, once the untaken paths are filled in, since the worker uses this object's
    // members.
    m_kThread = std::async(std::launch::async, [this, kPaths = std::move(kPaths)] { ParseAll(kPaths); });
}

QmReadAhead::~QmReadAhead()
{
    {
        const std::scoped_lock kLock(m_kMutex);
        m_bStopping = true;
    }
    // The worker must be done before the members it uses are destroyed.
    m_kThread.wait();
}

void QmReadAhead::ParseAll(const std::vector<std::string>& kPaths)
{
    for (const std::string& kPath : kPaths)
    {
        {
            const std::scoped_lock kLock(m_kMutex);
            if (m_bStopping)
                break;
            if (m_kDocuments.contains(kPath))
                continue;
        }
        // Parsed without the lock, so that loads can take other documents meanwhile.
        Document kDocument = ParseFile(kPath);
        const std::scoped_lock kLock(m_kMutex);
        m_kDocuments.emplace(kPath, std::move(kDocument));
        m_kParsed.notify_all();
    }
    // A load that still waits for a file the thread stopped before parses the file itself.
    const std::scoped_lock kLock(m_kMutex);
    m_bStopping = true;
    m_kParsed.notify_all();
}

std::optional<QmReadAhead::Document> QmReadAhead::Take(const std::string& kPath)
{
    std::unique_lock kLock(m_kMutex);
    if (!m_kUntaken.erase(kPath))
        return std::nullopt;
    m_kParsed.wait(kLock, [&] { return m_bStopping || m_kDocuments.contains(kPath); });
    // Documents finished before a stop are still handed out; only a missing one gives nothing.
    const auto kFound = m_kDocuments.find(kPath);
    if (kFound == m_kDocuments.end())
        return std::nullopt;
    Document kDocument = std::move(kFound->second);
    m_kDocuments.erase(kFound);
    return kDocument;
}
