// What the game knows about a character before it is built: who it is, where it lines up, its tuning, and the
// contents of its folder's "Config.xml".
#pragma once

#include "characters/CharacterTuning.h"
#include "core/config/Identifiers.h"
#include "core/config/ItemModelTable.h"
#include "core/framework/Types.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// Sequence id to the id of the overlay that plays with it.
using OverlaySequenceMap = std::map<int, int>;

/// Where on the body a particle effect attaches.
struct ParticleLocator
{
    std::string m_kBone;
    Vec3 m_kOffset{0.0f};
};

/// A numbered family of meshes that the customisation shows, hides or tints.
struct MeshModifier
{
    enum Kind : int
    {
        PRIMARY,
        SECONDARY,
        NO_KIND,
        HAIR,
        HEAD,
        FACE,
        DOGCOLLAR,
        DOGNUMBER,
        DOGJERSEY,
        FEET,
        JERSEYPATCH,
        NUMBERPATCH
    };

    /// The pattern with the number in its integer field.
    std::string GetMeshName(int iNumber) const;

    std::string m_kPattern;
    int m_iNumMeshes = 11;
    Kind m_eKind = NO_KIND;
};

/// Where the kicker stands relative to the ball, and how fast he runs up.
struct KickAnimData
{
    float m_fSetupOffsetX = 0.0f;
    float m_fSetupOffsetZ = 0.0f;
    float m_fMoveSpeed = 4.0f;
};

/// The behaviour that a play asks for by slot number. Slots 0 to 9 are the character's own.
struct PlayOverrideData
{
    std::string m_kBehavior;
    float m_fDelay = 0.0f;
    float m_fTurn = 0.0f; ///< radians
    float m_fMoveTime = 0.0f;
    float m_fMoveLeft = 0.0f;
    float m_fMoveForward = 0.0f;
};

/// The override slots that name a behaviour by default.
enum PlayOverrideSlot : int
{
    NUM_CUSTOM_OVERRIDES = 10,
    OVERRIDE_FORWARD_TO_POINT = 100,
    OVERRIDE_LINE,
    OVERRIDE_MAN_COVERAGE,
    OVERRIDE_DROP_BACK_COVERAGE,
    OVERRIDE_PUNT_CONTROL_SWITCH,
    OVERRIDE_PUNT_CATCH_FROM_SNAP,
    OVERRIDE_PUNT_QB_POSSESSION,
    OVERRIDE_KICK_RECEPTION,
    OVERRIDE_KICKOFF_ON_THE_LINE,
    OVERRIDE_KICKOFF_SNAP_BALL,
    OVERRIDE_EXTRA_POINT_ON_THE_LINE,
    OVERRIDE_EXTRA_POINT_SNAP_TO_POSSESSION,
    OVERRIDE_EXTRA_POINT_SNAP_CENTER,
    OVERRIDE_EXTRA_POINT_RB_ON_THE_LINE,
    OVERRIDE_EXTRA_POINT_RB_SNAP_TO_POSSESSION,
    OVERRIDE_READY_LEFT_45,
    OVERRIDE_READY_LEFT_90,
    OVERRIDE_READY_LEFT_135,
    OVERRIDE_READY_RIGHT_45,
    OVERRIDE_READY_RIGHT_90,
    OVERRIDE_READY_RIGHT_135,
    OVERRIDE_IS_KICK_SWITCH,
    OVERRIDE_AIM_TO_POINT_RUNNING_BLOCK,
    OVERRIDE_REMOVE_DEFAULT,
    OVERRIDE_EXTRA_POINT_NON_BALL_CARRIER,
    OVERRIDE_FAKE_KICK_ON_THE_LINE,
    OVERRIDE_FAKE_KICK_CADENCE,
    OVERRIDE_EXTRA_POINT_QB_KICK_AWAY_IDLE,
    OVERRIDE_SLOTS_END
};

/// A prop that a quarterback throws or bats the ball with.
struct LauncherInfo
{
    enum Type : int
    {
        NO_TYPE = -1,
        CHUCK_IT,
        WHACKER
    };

    int m_iItemType = ItemModelTable::NO_ITEM;
    Type m_eType = NO_TYPE;
    bool m_bFlipAboutX = false;
    std::string m_kAttachmentFile;
    std::string m_kAmmoFile;
    std::vector<std::string> m_kHiddenObjects;
    OverlaySequenceMap m_kOverlays;
};

struct CharacterModelConfig
{
    int m_iPlayerIndex = 0; ///< 0 the quarterback, 1 to 7 the dogs; non-players count from 16
    CharacterSize m_eSize = NUM_CHARACTER_SIZES;
    std::string m_kFolder;
    int m_iBreedSlot = 0; ///< -1 for a quarterback built alone
    int m_iCharacterID = CharacterIDs::InvalidID;
    PlayerPosition::Enum m_eOffensePosition = PlayerPosition::INVALID;
    PlayerPosition::Enum m_eDefensePosition = PlayerPosition::INVALID;
    bool m_bTurnInPlace = false;
    std::multimap<std::string, std::string, std::less<>> m_kSoundMessages; ///< message to sound event
    std::map<std::string, ParticleLocator, std::less<>> m_kParticleLocators;
    std::vector<MeshModifier> m_kMeshModifiers;
    int m_iRandomNumber = 0; ///< 0 to 98
    int m_iModelVariant = 0;
    KickAnimData m_kKickAnimData;
    std::map<int, PlayOverrideData> m_kPlayOverrides; ///< by slot
};

class CharacterConfiguration : public RefCounted
{
public:
    CharacterConfiguration() = default;
    CharacterConfiguration(int iPlayerIndex, int iBreedSlot, int iCharacterID, std::string_view kFolder,
                           PlayerPosition::Enum eOffensePosition, PlayerPosition::Enum eDefensePosition);

    /// Reads the folder's "Config.xml" and tuning files; a folder given here replaces the stored one.
    /// Without the file everything keeps its default.
    void LoadConfigFile(std::string_view kFolder = {});
    /// The files of a character folder that LoadConfigFile reads, in its order.
    static std::array<std::string, 3> GetFolderFiles(std::string_view kFolder);

    virtual void ParseModelConfigByFile(const TiXmlElement* pkRoot);
    virtual void ParseOverlaySequenceMap(const TiXmlElement* pkElement, OverlaySequenceMap& kMap);

    /// An unknown slot is reported and gives an empty override.
    const PlayOverrideData& GetPlayOverrideData(int iSlot) const;

    const std::string& GetFolder() const { return m_kModel.m_kFolder; }

    CharacterModelConfig m_kModel;
    std::vector<std::string> m_kPropParts;
    std::vector<LauncherInfo> m_kLaunchers;
    CharacterTuning m_kTuning;
    OverlaySequenceMap m_kNoBallOverlays;

private:
    void LoadTuning(const TiXmlElement* pkRoot, const std::string& kSizeName);
    void ParseParticleLocators(const TiXmlElement* pkLocators);
    void ParseMeshModifiers(const TiXmlElement* pkModifiers);
    void ParseBehaviorOverrides(const TiXmlElement* pkOverrides);
    void ParsePropParts(const TiXmlElement* pkParts);
    void ParseLauncher(const TiXmlElement* pkLauncher);
};
