// Parses XML files on a thread of its own, ahead of the loads that will ask for them, so that a frame that
// reads many small files does not wait for all of their parsing. A load takes its document out, waiting
// for it when the thread has not come to it yet; what nobody takes is dropped with the object. The thread
// reports nothing: the load that takes a document reports on it as though it had read the file itself.
#pragma once

#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TiXmlDocument;

class QmReadAhead
{
public:
    /// One file as the thread found it.
    struct Document
    {
        bool bRead = false; ///< the file could be read; the document holds what parsing it gave
        std::unique_ptr<TiXmlDocument> spDocument;
    };

    /// Full paths, parsed in this order; a path given twice is parsed once.
    explicit QmReadAhead(std::vector<std::string> kPaths);
    /// Waits for the file being parsed, and parses no other.
    ~QmReadAhead();
    QmReadAhead(const QmReadAhead&) = delete;
    QmReadAhead& operator=(const QmReadAhead&) = delete;

    /// The parsed file, once; nothing for a path that was not given or was taken before.
    std::optional<Document> Take(const std::string& kPath);

private:
    void ParseAll(const std::vector<std::string>& kPaths);

    std::mutex m_kMutex;
    std::condition_variable m_kParsed;
    std::set<std::string> m_kUntaken;             ///< given, and not taken yet
    std::map<std::string, Document> m_kDocuments; ///< parsed, and not taken yet
    bool m_bStopping = false;
    std::future<void> m_kThread;
};
