/*
 * Reads the menu file into two flat lists, menus and buttons, and answers lookups in them. Menus
 * are known by their index in the list, so Load must register all of them before it turns the
 * names in the start menu and the buttons into indices. A name that cannot be resolved is reported
 * and stored as NO_MENU, and reading goes on.
 */
#include "Shell/MenuConfig.h"

#include "Shell/ShellXml.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"

#include <algorithm>

namespace
{
// The order must match MenuFunction, because ReadMenu casts the index straight to it: "Title" at
// index 1 becomes MenuFunction::Title. A new function needs its place in both.
constexpr const char* FUNCTION_NAMES[] = {
    "Splash",           "Title",         "TeamSelect",      "CustomTeamSelect",
    "CustomTeams",      "Season",        "LoadProfile",     "CreateProfile",
    "SelectLogo",       "Shop",          "PreGame",         "Previous",
    "SeasonSelectTeam", "FieldSelect",   "Settings",        "Options",
    "HomeQBSelect",     "AwayQBSelect",  "HomeColorSelect", "AwayColorSelect",
    "QBCustomize",      "DogACustomize", "DogBCustomize",   "DogASelect",
    "DogBSelect",       "PostGame",      "CreditScreen",    "ErrorSystem",
    "WristStrap",       "PrePostGame",   "ClosingScreens",  ""};

std::string RequireText(const TiXmlElement* pkElement, const char* pszAttribute, const char* pszSection,
                        const char* pszFileName)
{
    // A missing attribute comes back as null, from which a std::string must not be built.
    const char* pszText = ShellXml::RequireAttribute(pkElement, pszAttribute, pszSection, pszFileName);
    return pszText ? pszText : "";
}
} // namespace

void MenuConfig::Load(const char* pszFileName)
{
    *this = {};
    QmDOMTool kDocument(pszFileName);
    // The old contents are gone by now, so a failed load leaves no menus, no buttons and NO_MENU
    // as the start.
    if (!kDocument.LoadFile(true, 1, 1, "UI_Config"))
        return;
    const auto Section = [&](const char* pszName)
    { return ShellXml::RequireSection(kDocument.GetRoot(), pszName, pszFileName); };

    for (const TiXmlElement* pkMenu : QmXml::Children(Section("MenuReg"), "Menu"))
        ReadMenu(pkMenu, pszFileName);

    if (const TiXmlElement* pkStart = Section("StartMenu"))
    {
        if (const char* pszName = pkStart->Attribute("Name"))
            m_iStartMenu = RequireMenu("StartMenu", pszName);
        else
            QM_REPORT("%s: no '%s' attribute in %s\n", "StartMenu", "Name", pszFileName);
    }

    for (const TiXmlElement* pkButton : QmXml::Children(Section("ButtonMap"), "Button"))
        ReadButton(pkButton, pszFileName);
}

void MenuConfig::ReadMenu(const TiXmlElement* pkMenu, const char* pszFileName)
{
    // Added before anything is checked, so a faulty menu still takes up an index.
    MenuEntry& kMenu = m_kMenus.emplace_back();
    kMenu.kName = RequireText(pkMenu, "Name", "MenuReg", pszFileName);

    const char* pszFunction = pkMenu->Attribute("Function");
    // Having no function is no mistake: the menu keeps MenuFunction::None and nothing is reported.
    if (!pszFunction)
        return;
    kMenu.eFunction = static_cast<MenuFunction>(StringToTableIndex(pszFunction, FUNCTION_NAMES));
    if (kMenu.eFunction == MenuFunction::None)
        QM_REPORT("%s: invalid '%s' attribute '%s' on menu '%s' in %s\n", "MenuReg", "Function", pszFunction,
                  kMenu.kName.c_str(), pszFileName);
}

void MenuConfig::ReadButton(const TiXmlElement* pkButton, const char* pszFileName)
{
    MenuButton& kButton = m_kButtons.emplace_back();
    kButton.kName = RequireText(pkButton, "Name", "ButtonMap", pszFileName);
    kButton.kMenu = RequireText(pkButton, "Menu", "ButtonMap", pszFileName);
    kButton.kNext = RequireText(pkButton, "Next", "ButtonMap", pszFileName);
    // These three are optional, and their absence is not reported.
    kButton.kExtra = QmXml::Attribute(pkButton, "Extra");
    kButton.kPrev = QmXml::Attribute(pkButton, "Prev");
    kButton.kFile = QmXml::Attribute(pkButton, "File");
    // A button with an unknown menu or target stays in the list with NO_MENU in that place.
    kButton.iMenu = RequireMenu("ButtonMap", kButton.kMenu);
    kButton.iNextMenu = RequireMenu("ButtonMap", kButton.kNext);
}

int MenuConfig::RequireMenu(const char* pszSection, const std::string& kName) const
{
    const int iMenu = FindMenu(kName);
    if (iMenu == NO_MENU)
        QM_REPORT("%s: menu '%s' is not registered\n", pszSection, kName.c_str());
    return iMenu;
}

int MenuConfig::FindMenu(std::string_view kName) const
{
    const auto kFound = std::ranges::find(m_kMenus, kName, &MenuEntry::kName);
    // An empty name finds nothing, even if a menu without a name is in the list. Among menus of
    // the same name the first wins.
    return kName.empty() || kFound == m_kMenus.end() ? NO_MENU : static_cast<int>(kFound - m_kMenus.begin());
}

const MenuEntry& MenuConfig::GetMenu(int iMenu) const
{
    // Static, so that the returned reference outlives the call. Any index out of range gets this
    // entry, not just NO_MENU.
    static const MenuEntry s_kNoMenu;
    return iMenu >= 0 && iMenu < std::ssize(m_kMenus) ? m_kMenus[iMenu] : s_kNoMenu;
}

MenuButton* MenuConfig::FindButton(int iMenu, std::string_view kName)
{
    // Different menus may use the same button name, so both must match. The result points into
    // m_kButtons and is no longer valid after another Load.
    const auto kFound = std::ranges::find_if(m_kButtons, [&](const MenuButton& kButton)
                                             { return kButton.iMenu == iMenu && kButton.kName == kName; });
    return kName.empty() || kFound == m_kButtons.end() ? nullptr : &*kFound;
}
