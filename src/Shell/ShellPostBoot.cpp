// What the front end loads once its first movie is up, and the steps that follow, one a frame.
#include "Shell/Varnel_UI.h"

#include "Shell/ShellXml.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/GameplayConfiguration.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Text.h"

#include <charconv>

namespace
{
constexpr const char* COLORS_FILE = "UI/QB_Colors.xml";
constexpr const char* CAMERAS_FILE = "UI/CustomizeCamera.xml";
// The place of a name is its index in akCameras: "DogA" stands at 2. The order must stay in step
// with the camera numbers used elsewhere.
constexpr const char* CAMERA_NAMES[] = {"Normal", "QB", "DogA", "DogB", ""};
// Positions are multiplied by this on reading, so 2.5 in the file becomes 250.
constexpr float CAMERA_FILE_UNIT = 100.0f;
constexpr int HIGHEST_TUNING_VERSION = 3;
constexpr int NOT_A_DOG = -1;

/// "0x" and hex digits, as far as they go; anything else leaves the colour as it was.
void ReadColor(const char* pszValue, unsigned& uiColor)
{
    const std::string_view kValue(pszValue);
    // The prefix is skipped because from_chars does not accept it in base 16. "0xfG" gives 15,
    // while "0x" alone, or a number too large for the type, leaves the colour unchanged.
    if (kValue.starts_with("0x"))
        std::from_chars(kValue.data() + 2, kValue.data() + kValue.size(), uiColor, 16);
}

void ReadColorPair(const TiXmlElement* pkPair, std::span<ColorPair> kPairs,
                   const std::source_location& kReader)
{
    // Starts outside the valid range, so a pair whose id cannot be read is refused below like one
    // with a wrong number.
    int iPair = -1;
    QmXml::ReadAttribute(pkPair, "id", iPair);
    // A pair of a number that the table has no room for would be written past its row.
    if (iPair < 0 || iPair >= std::ssize(kPairs))
    {
        QM_REPORT_FOR(kReader, "Invalid colour pair id %d in %s\n", iPair, COLORS_FILE);
        return;
    }
    for (const TiXmlElement* pkColor : QmXml::Children(pkPair))
    {
        // Any element not named "Primary" sets the secondary colour.
        const bool bPrimary = std::string_view(pkColor->Value()) == "Primary";
        if (const char* pszValue = ShellXml::RequireValue(pkColor, COLORS_FILE, kReader))
            ReadColor(pszValue, bPrimary ? kPairs[iPair].uiPrimary : kPairs[iPair].uiSecondary);
    }
}
} // namespace

// First step of a chain: each step stores its successor in m_pfnDeferredCall, from the validation
// of the save data through the match results to the wait for the sound bank. The data files are
// read here at once, before any later step runs.
void Varnel_UI::PostBootInitialize()
{
    // A second request would build the scene twice and swap the results back.
    if (m_kScene.bReady)
        return;

    UI_OutputData& kOutput = UI_OutputData::GetInstance();
    TuningData::Initialize();
    m_kData.spGameplay = MakeRef<GameplayConfiguration>();
    // After a match the game mode it was played in is kept.
    if (!m_bReturningFromMatch)
        kOutput.m_eGameMode = GAME_MODE_EXHIBITION;

    ReadDataFiles();
    ResetTeamRecords();
    TuningData::Initialize();
    LoadCharacters();
    // Comes after LoadCharacters, which reads the files that ReadAheadPostBootFiles has asked for;
    // clearing earlier would throw them away before use.
    QmFileLoader::ClearXMLCache();
    SetupShellCamera();
    // The bank may still be loading when this returns, and PostBootInitialize_CheckCompleted waits
    // for it.
    LoadShellBank();

    m_kScene.bCycleSplashAnims = true;
    kOutput.m_bUltra = false;
    if (kOutput.m_iFieldID == FieldIDs::GENERIC_FIELD)
        kOutput.m_iFieldID = FieldIDs::COAST;
    // The size word stays as it is: the block keeps the profiles from one match to the next, and only a
    // block that was never filled takes the defaults.
    m_pfnDeferredCall = &Varnel_UI::PostBootInitialize_Validate;
}

void Varnel_UI::PostBootInitialize_Validate()
{
    m_pfnDeferredCall = &Varnel_UI::PostBootInitialize_AfterValidate;
    // A block of another size or an older version is replaced by the defaults. A version equal to
    // or above the current one is kept.
    if (m_spSaveData->m_iSize != ShellSaveData::VALID_SIZE ||
        m_spSaveData->m_fVersion < ShellSaveData::VERSION)
        ResetSaveDataToDefaults();
}

void Varnel_UI::PostBootInitialize_AfterValidate()
{
    // Follows the validation step, because a reset there would also discard what the match brought
    // back.
    ReadBackMatch();
    const UI_OutputData::Options& kOptions = m_spSaveData->m_kOptions;
    // The volume is part of the event's name: a music volume of 7 posts "Set_Music_7".
    SoundManager::GetInstance().PostGlobalEvent(engine::Format("Set_Music_%i", kOptions.m_iMusicVolume));
    SoundManager::GetInstance().PostGlobalEvent(engine::Format("Set_SFX_%i", kOptions.m_iSFXVolume));
    if (!IsField(m_iSelectedField))
        QM_REPORT("LOOK AT YOUR CONFIG.XML bad field");

    // Noted so that the next step can tell that time has moved on since validation.
    m_fValidatedTime = m_fTime;
    m_pfnDeferredCall = &Varnel_UI::PostBootInitialize_CheckCompleted;
}

// Puts itself back as the deferred call until the time has changed and the bank is loaded. After
// it has told the main movie, it queues nothing more and the chain ends.
void Varnel_UI::PostBootInitialize_CheckCompleted()
{
    // Any change of the time will do: after an hour's play the frame timer starts again from zero.
    if (m_fTime != m_fValidatedTime && !IsShellBankLoading())
        m_kMovies.kMain.Invoke("_root.PostBootInitializeCompleted");
    else
        m_pfnDeferredCall = &Varnel_UI::PostBootInitialize_CheckCompleted;
}

void Varnel_UI::ReadDataFiles()
{
    ReadQBColors();
    ReadShopData();
    ReadCustomizeCameras();
}

void Varnel_UI::ReadQBColors()
{
    QmDOMTool kDocument(COLORS_FILE);
    if (!kDocument.LoadFile(true, 1, 1, "QBColors"))
        return;

    // A row serves the quarterback of its number, whatever name it carries.
    int iRow = 0;
    for (const TiXmlElement* pkQB : QmXml::Children(kDocument.GetRoot(), "QB"))
    {
        const std::string kName(QmXml::Attribute(pkQB, "Name"));
        // A fifteenth row would be written past the table.
        if (iRow == NUM_QBS)
        {
            // The rows read so far stay valid; only the surplus ones are dropped.
            QM_REPORT("No row left for QB '%s' in %s\n", kName.c_str(), COLORS_FILE);
            return;
        }
        // An unknown name is only reported. Its row is still read and counted, so the rows after
        // it keep their quarterbacks.
        if (!IsQB(CharacterIDs::GetIDFromDisplayString(kName)))
            QM_REPORT("Invalid QB '%s'\n", kName.c_str());
        // The location of this call is handed down, so that reports about a pair point to this
        // reader and not to the helper.
        for (const TiXmlElement* pkPair : QmXml::Children(pkQB))
            ReadColorPair(pkPair, m_kData.kColors[iRow], std::source_location::current());
        ++iRow;
    }
}

void Varnel_UI::ReadCustomizeCameras()
{
    QmDOMTool kDocument(CAMERAS_FILE);
    if (!kDocument.LoadFile(true, 1, 1, "CustomizeCamera"))
        return;

    for (const TiXmlElement* pkCamera : QmXml::Children(kDocument.GetRoot(), "Camera"))
    {
        const char* pszName = ShellXml::RequireAttribute(pkCamera, "Name", "CustomizeCamera", CAMERAS_FILE);
        if (!pszName)
            continue;
        // A camera with a missing or unknown name, or without a position, is skipped and its entry
        // in akCameras stays as it was.
        const int iCamera = StringToTableIndex(pszName, CAMERA_NAMES);
        if (iCamera < 0)
        {
            QM_REPORT("%s: invalid '%s' attribute '%s' on camera in %s\n", "CustomizeCamera", "Name", pszName,
                      CAMERAS_FILE);
            continue;
        }
        const TiXmlElement* pkPosition = QmXml::Child(pkCamera, "Position");
        if (!pkPosition)
        {
            QM_REPORT("%s: no 'Position' node on camera '%s' in %s\n", "CustomizeCamera", pszName,
                      CAMERAS_FILE);
            continue;
        }
        // An axis that is missing or unreadable counts as zero: x="1.5" alone gives the position
        // (150, 0, 0).
        const auto Axis = [pkPosition](const char* pszAxis)
        { return engine::ParseFloat(QmXml::Attribute(pkPosition, pszAxis)).value_or(0.0f); };
        m_kData.akCameras[iCamera] = Vec3(Axis("x"), Axis("y"), Axis("z")) * CAMERA_FILE_UNIT;
    }
}

void Varnel_UI::LoadCharacters()
{
    for (int iQB = 0; iQB < NUM_QBS; ++iQB)
    {
        CreateShellCharacterConfig(iQB, iQB, NOT_A_DOG);
        LoadBallTuning(iQB);
    }
    for (int iDog = CharacterIDs::DogIDStart; iDog < CharacterIDs::DogIDEnd; ++iDog)
    {
        // A dog has two configurations, one for each dog slot: the first at its own ID, the second
        // NUM_DOGS further on. NUM_DOGS must not be smaller than the range of dog IDs, or the two
        // blocks would overlap.
        CreateShellCharacterConfig(iDog, iDog, DOG_A);
        CreateShellCharacterConfig(iDog + NUM_DOGS, iDog, DOG_B);
    }
}

// Lists the files that LoadCharacters will want. Both take the ball files' names from
// GetBallTuningFile, so the names read ahead are those asked for later.
void Varnel_UI::ReadAheadPostBootFiles()
{
    std::vector<std::string> kFiles;
    for (int iID = 0; iID < CharacterIDs::DogIDEnd; ++iID)
    {
        for (std::string& kFile : CharacterConfiguration::GetFolderFiles(CharacterIDs::GetDirString(iID)))
            kFiles.push_back(std::move(kFile));
        // The test for a quarterback is part of the loop condition, so a dog adds no ball files.
        for (int iSlot = 0; IsQB(iID) && iSlot < NUM_BALL_SLOTS; ++iSlot)
        {
            for (int iState = 0; iState < ShellData::NUM_TUNED_BALL_STATES; ++iState)
                kFiles.push_back(GetBallTuningFile(iID, iSlot, iState));
        }
    }
    QmFileLoader::ReadAheadXML(kFiles);
}

std::string Varnel_UI::GetBallTuningFile(int iQB, int iSlot, int iState)
{
    const std::string kStem = ItemModelTable::GetStem(ItemModelTable::GetQuarterbackBall(iQB, iSlot));
    // With the directory "Ace", the stem "Ball" and state 2, the result is "Ace/Ball2.xml".
    return engine::Format("%s/%s%d.xml", CharacterIDs::GetDirString(iQB), kStem.c_str(), iState);
}

void Varnel_UI::LoadBallTuning(int iQB)
{
    // Declared outside the loops, so that it lasts until the last file has been parsed.
    const CharacterTuning::ModifyDataScope kModifying;
    for (int iSlot = 0; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        for (int iState = 0; iState < ShellData::NUM_TUNED_BALL_STATES; ++iState)
        {
            CharacterTuning& kTuning = m_kData.aakBallTuning[iQB][iSlot][iState];
            const std::string kFile = GetBallTuningFile(iQB, iSlot, iState);
            // Without a usable file the tuning of that slot and state stays as it was.
            if (const TiXmlElement* pkRoot =
                    QmFileLoader::LoadXML(kFile, "TuningData", HIGHEST_TUNING_VERSION, false))
                kTuning.Parse(pkRoot);
        }
    }
}

void Varnel_UI::CreateShellCharacterConfig(int iSlot, int iID, int iDogSlot)
{
    // iSlot is the place in the table and iID the character whose files are used; they differ only
    // for the second dog. The first argument is 0 for a quarterback, 1 for the first dog and 2 for
    // the second.
    m_kData.aspCharacters[iSlot] = MakeRef<CharacterConfiguration>(
        iDogSlot + 1, iDogSlot, iID, CharacterIDs::GetDirString(iID), PlayerPosition::QB, PlayerPosition::S);
    m_kData.aspCharacters[iSlot]->LoadConfigFile();
}

CharacterConfiguration* Varnel_UI::GetCharacterConfig(int iID, DogSlot eDog) const
{
    // The reverse of the layout made by LoadCharacters: dog B lies NUM_DOGS after dog A, and for a
    // quarterback eDog has no effect. The table remains the owner of the result.
    return m_kData.aspCharacters[IsDog(iID) ? iID + eDog * NUM_DOGS : iID];
}
