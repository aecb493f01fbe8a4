// The checks that the front end's XML files share. Their reports name the operation that reads the file.
#pragma once

#include <source_location>

class TiXmlElement;

namespace ShellXml
{
/// The root's child of that name; null after a report.
const TiXmlElement* RequireSection(const TiXmlElement* pkRoot, const char* pszSection,
                                   const char* pszFileName,
                                   const std::source_location& kReader = std::source_location::current());

/// The attribute's text; null after a report.
const char* RequireAttribute(const TiXmlElement* pkElement, const char* pszAttribute, const char* pszSection,
                             const char* pszFileName,
                             const std::source_location& kReader = std::source_location::current());

/// The text of the attribute "value"; null after a report.
const char* RequireValue(const TiXmlElement* pkElement, const char* pszFileName,
                         const std::source_location& kReader = std::source_location::current());
} // namespace ShellXml
