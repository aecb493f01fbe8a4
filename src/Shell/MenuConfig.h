// The menus as "UI/UI_Config.xml" describes them: their names, what each is for, and where their buttons
// lead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

/// What a menu is for, which decides the data that it is given and the scene behind it.
enum class MenuFunction : int
{
    None = -1,
    Splash,
    Title,
    TeamSelect,
    CustomTeamSelect,
    CustomTeams,
    Season,
    LoadProfile,
    CreateProfile,
    SelectLogo,
    Shop,
    PreGame,
    Previous,
    SeasonSelectTeam,
    FieldSelect,
    Settings,
    Options,
    HomeQBSelect,
    AwayQBSelect,
    HomeColorSelect,
    AwayColorSelect,
    QBCustomize,
    DogACustomize,
    DogBCustomize,
    DogASelect,
    DogBSelect,
    PostGame,
    CreditScreen,
    ErrorSystem,
    WristStrap,
    PrePostGame,
    ClosingScreens
};

constexpr int NO_MENU = -1;

struct MenuEntry
{
    MenuFunction eFunction = MenuFunction::None;
    std::string kName;
};

struct MenuButton
{
    int iMenu = NO_MENU;
    int iNextMenu = NO_MENU;
    std::string kMenu;
    std::string kName;
    std::string kNext;
    std::string kExtra; ///< keywords that apply when the button is followed
    std::string kPrev;  ///< keywords for the way back, kept by "SavePrev"
    std::string kFile;  ///< the file that the button names, kept as the menus give it
};

class MenuConfig
{
public:
    /// Replaces the contents. Mistakes in the file are reported, and the rest of it is still read.
    void Load(const char* pszFileName);

    int GetStartMenu() const { return m_iStartMenu; }
    int FindMenu(std::string_view kName) const;

    /// NO_MENU gives a nameless menu without a function.
    const MenuEntry& GetMenu(int iMenu) const;

    /// Null when the menu has no such button.
    MenuButton* FindButton(int iMenu, std::string_view kName);

private:
    void ReadMenu(const TiXmlElement* pkMenu, const char* pszFileName);
    void ReadButton(const TiXmlElement* pkButton, const char* pszFileName);
    int RequireMenu(const char* pszSection, const std::string& kName) const;

    std::vector<MenuEntry> m_kMenus;
    std::vector<MenuButton> m_kButtons;
    int m_iStartMenu = NO_MENU;
};
