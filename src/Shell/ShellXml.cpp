/*
 * Looks up sections and attributes that a reader of an XML file needs, and reports a missing one
 * under the reader's own source location rather than this one. Reporting does not stop the reader:
 * each function then returns null, which the caller must check.
 */
#include "Shell/ShellXml.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

const TiXmlElement* ShellXml::RequireSection(const TiXmlElement* pkRoot, const char* pszSection,
                                             const char* pszFileName, const std::source_location& kReader)
{
    const TiXmlElement* pkSection = QmXml::Child(pkRoot, pszSection);
    if (!pkSection)
        QM_REPORT_FOR(kReader, "No '%s' section in '%s'\n", pszSection, pszFileName);
    return pkSection;
}

// The element must not be null. An attribute that is present but empty counts as found. The text
// belongs to the element, so it must not outlive the document.
const char* ShellXml::RequireAttribute(const TiXmlElement* pkElement, const char* pszAttribute,
                                       const char* pszSection, const char* pszFileName,
                                       const std::source_location& kReader)
{
    const char* pszText = pkElement->Attribute(pszAttribute);
    if (!pszText)
        QM_REPORT_FOR(kReader, "%s: no '%s' attribute on '%s' node in %s\n", pszSection, pszAttribute,
                      pkElement->Value(), pszFileName);
    return pszText;
}

const char* ShellXml::RequireValue(const TiXmlElement* pkElement, const char* pszFileName,
                                   const std::source_location& kReader)
{
    const char* pszText = pkElement->Attribute("value");
    if (!pszText)
        QM_REPORT_FOR(kReader, "No 'value' attribute on '%s' node in %s\n", pkElement->Value(), pszFileName);
    return pszText;
}
