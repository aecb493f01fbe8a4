/*
 * Reads values from TinyXML elements and remembers where each was looked for, so that a later
 * complaint can name the place. A reader notes the place with QmDebugSystem, the text goes through
 * a Convert overload, and on failure ReportUnreadable takes the note back and words the message
 * with the matching Expectation. Documents registered between BeginDocument and EndDocument have
 * their repeated complaints dropped by full path and place.
 */
#include "core/framework/QmXml.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"

#include <map>
#include <mutex>
#include <set>

namespace QmXml
{
const TiXmlElement* Child(const TiXmlElement* pkParent, const char* pszName)
{
    // A null parent notes nothing, so in a chain of nested calls the note stays on the first link
    // that is missing.
    const TiXmlElement* pkChild = pkParent ? pkParent->FirstChildElement(pszName) : nullptr;
    if (pkParent && !pkChild)
        NoteMissingChild(*pkParent, pszName);
    return pkChild;
}

std::vector<const TiXmlElement*> Children(const TiXmlElement* pkParent, const char* pszName)
{
    // Only direct children are gathered, and finding none leaves no note.
    std::vector<const TiXmlElement*> kChildren;
    const TiXmlElement* pkChild = pkParent ? pkParent->FirstChildElement() : nullptr;
    for (; pkChild; pkChild = pkChild->NextSiblingElement())
    {
        if (!pszName || std::string_view(pkChild->Value()) == pszName)
            kChildren.push_back(pkChild);
    }
    return kChildren;
}

std::string_view Text(const TiXmlElement* pkElement)
{
    if (pkElement)
        NoteText(*pkElement);
    // The view points into the document and must not outlive it.
    return pkElement && pkElement->GetText() ? pkElement->GetText() : "";
}

std::string_view Attribute(const TiXmlElement* pkElement, const char* pszName)
{
    if (pkElement)
        NoteAttribute(*pkElement, pszName);
    const char* pszText = pkElement ? pkElement->Attribute(pszName) : nullptr;
    return pszText ? pszText : "";
}

bool Convert(std::string_view kText, float& fValue)
{
    return QmParseFloats(kText, {&fValue, 1});
}

bool Convert(std::string_view kText, int& iValue)
{
    const std::optional<int> iParsed = engine::ParseInt(kText);
    // On failure the old value is written back, which leaves the target as it was.
    iValue = iParsed.value_or(iValue);
    return iParsed.has_value();
}

bool Convert(std::string_view kText, bool& bValue)
{
    const bool bTrue = engine::EqualsNoCase(kText, "TRUE");
    if (!bTrue && !engine::EqualsNoCase(kText, "FALSE"))
        return false;
    bValue = bTrue;
    return true;
}

bool Convert(std::string_view kText, Vec2& kValue)
{
    // Relies on x and y lying next to each other in memory, as the three-number overload does with
    // x, y and z.
    return QmParseFloats(kText, {&kValue.x, 2});
}

bool Convert(std::string_view kText, Vec3& kValue)
{
    return QmParseFloats(kText, {&kValue.x, 3});
}

bool Convert(std::string_view kText, std::string& kValue)
{
    // Any text converts, even an empty one, so this overload never leads to a complaint.
    kValue = kText;
    return true;
}
// The argument only selects the overload by type; its value is not read.
const char* Expectation(const float&)
{
    return "a number";
}

const char* Expectation(const int&)
{
    return "a whole number";
}

const char* Expectation(const bool&)
{
    return "TRUE or FALSE";
}

const char* Expectation(const Vec2&)
{
    return "two numbers";
}

const char* Expectation(const Vec3&)
{
    return "three numbers";
}

const char* Expectation(const std::string&)
{
    return "a text";
}

namespace
{
// The data files' documents by their full paths, and the mistakes already reported in those files.
std::map<const TiXmlDocument*, std::string> s_kDocumentPaths;
// Keyed by full path and place. EndDocument leaves these entries alone, so reading a file again
// does not repeat its complaints.
std::set<std::string> s_kReported;
// The document of the last place built on this thread. It serves only as a key and is not
// dereferenced.
thread_local const TiXmlDocument* s_pkNotedDocument = nullptr;

QmDebugSystem::Place GetPlace(const TiXmlElement& kElement)
{
    // Building a place also sets the noted document, which ReportUnreadable later uses to find the
    // full path.
    const TiXmlDocument* pkDocument = kElement.GetDocument();
    s_pkNotedDocument = pkDocument;
    return {.kFile = pkDocument ? pkDocument->Value() : "",
            .iLine = kElement.Row(),
            .kElement = kElement.Value()};
}
} // namespace

void NoteText(const TiXmlElement& kElement)
{
    QmDebugSystem::Place kPlace = GetPlace(kElement);
    kPlace.bFound = kElement.GetText() != nullptr;
    kPlace.kText = kPlace.bFound ? kElement.GetText() : "";
    QmDebugSystem::NotePlace(std::move(kPlace));
}

void NoteAttribute(const TiXmlElement& kElement, const char* pszName)
{
    QmDebugSystem::NotePlace(PlaceOf(kElement, pszName));
}

QmDebugSystem::Place PlaceOf(const TiXmlElement& kElement, const char* pszAttribute)
{
    QmDebugSystem::Place kPlace = GetPlace(kElement);
    kPlace.kAttribute = pszAttribute;
    const char* pszText = kElement.Attribute(pszAttribute);
    kPlace.bFound = pszText != nullptr;
    kPlace.kText = pszText ? pszText : "";
    return kPlace;
}

void NoteMissingChild(const TiXmlElement& kParent, const char* pszName)
{
    QmDebugSystem::Place kPlace = GetPlace(kParent);
    kPlace.kMissingChild = pszName;
    QmDebugSystem::NotePlace(std::move(kPlace));
}

bool NoteFirstComplaint(const QmDebugSystem::Place& kPlace)
{
    static std::mutex s_kMutex;
    static std::set<std::string> s_kComplainedPlaces;
    // No element means that no file gave the name: there is nothing to note and nothing to count.
    if (kPlace.kElement.empty())
        return true;
    if (kPlace.kFile.empty())
    {
        // A document without a name is no file that others share.
        QmDebugSystem::NotePlace(kPlace);
        return true;
    }
    {
        // The lock covers only the set that threads share. Places with the same description count
        // as one.
        const std::scoped_lock kLock(s_kMutex);
        if (!s_kComplainedPlaces.insert(kPlace.Describe()).second)
            return false;
    }
    QmDebugSystem::NotePlace(kPlace);
    return true;
}

void ReportUnreadable(const char* pszExpectation)
{
    // The note is used up here. Without one there is no place to name, and nothing is reported.
    const std::optional<QmDebugSystem::Place> kPlace = QmDebugSystem::TakePlace();
    if (!kPlace)
        return;
    const std::string kWhere = kPlace->Describe();
    // A file that every character reads would otherwise repeat the same complaint for each of them.
    const auto kPath = s_kDocumentPaths.find(s_pkNotedDocument);
    // A document that was not registered is reported every time. For a registered one the
    // insertion succeeds only once: a bad number in a file read for three characters gives one
    // report.
    if (kPath == s_kDocumentPaths.end() || s_kReported.insert(kPath->second + kWhere).second)
        QM_REPORT("%s is not %s\n", kWhere.c_str(), pszExpectation);
}

void BeginDocument(const TiXmlDocument& kDocument, const std::string& kPath)
{
    s_kDocumentPaths[&kDocument] = kPath;
}

void EndDocument(const TiXmlDocument& kDocument)
{
    // Call this before the document is destroyed: entries are keyed by address, and a later
    // document at the same address would otherwise pass for this file.
    s_kDocumentPaths.erase(&kDocument);
    if (s_pkNotedDocument == &kDocument)
        s_pkNotedDocument = nullptr;
}
} // namespace QmXml
