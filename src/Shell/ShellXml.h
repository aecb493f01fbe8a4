// The checks that the front end's XML files share.
#pragma once

class TiXmlElement;

namespace ShellXml
{
/// The root's child of that name; null after a report.
const TiXmlElement* RequireSection(const TiXmlElement* pkRoot, const char* pszSection,
                                   const char* pszFileName);

/// The attribute's text; null after a report.
const char* RequireAttribute(const TiXmlElement* pkElement, const char* pszAttribute, const char* pszSection,
                             const char* pszFileName);

/// The text of the attribute "value"; null after a report.
const char* RequireValue(const TiXmlElement* pkElement, const char* pszFileName);
} // namespace ShellXml
