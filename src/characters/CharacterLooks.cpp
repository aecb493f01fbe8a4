/*
 * Turns a team's saved choices into what a model shows: one variant of each mesh group is
 * unhidden, textures are swapped and team colours laid on. ApplyAlternateTextures builds a
 * short-lived Dresser, which takes a quarterback or a dog route by the character's size. Either
 * route walks the config's mesh modifiers in their listed order and acts by kind, while the mask
 * of parts decides which steps take effect. For a dog, most saved options are first turned into
 * styles through a table indexed by the team's quarterback. The logo and number patches must be
 * listed ahead of the jersey, since they are dressed when it is reached.
 */
#include "characters/CharacterLooks.h"

#include "InGameUI/SceneUtilities.h"
#include "core/config/CharacterConfiguration.h"
#include "engine/base/Text.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

#include <algorithm>

using engine::Format;

namespace
{
// The length of a row in the style table and the upper bound that GetStyle checks an option
// against.
constexpr int NUM_ITEM_OPTIONS = 7;
using StyleRow = std::array<int, NUM_ITEM_OPTIONS>;

/// The styles that a team's item options stand for.
struct Uniform
{
    // The position is the saved option, the value the style. For quarterback 0, head option 3
    // gives style 2.
    StyleRow aiHeads;
    // The table lists four jerseys for each team. Aggregate initialisation fills the rest of the
    // row with 0, so options 4 to 6 give the same style as option 0.
    StyleRow aiJerseys;
    // The last option is style 11, the helmet, in every row. FitEars depends on that number.
    StyleRow aiCollars;
};

/// By quarterback.
constexpr Uniform UNIFORMS[CharacterIDs::QBIDEnd] = {
    {{0, 7, 8, 2, 5, 10, 6}, {0, 1, 15, 14}, {0, 1, 7, 3, 8, 6, 11}},
    {{0, 1, 7, 8, 4, 2, 9}, {0, 1, 12, 21}, {0, 1, 5, 9, 3, 6, 11}},
    {{0, 4, 9, 1, 5, 10, 2}, {0, 1, 5, 21}, {0, 4, 7, 6, 10, 5, 11}},
    {{0, 8, 9, 7, 2, 10, 4}, {0, 1, 18, 19}, {0, 1, 7, 3, 9, 10, 11}},
    {{0, 2, 4, 8, 3, 9, 7}, {0, 1, 17, 6}, {0, 4, 5, 2, 8, 3, 11}},
    {{0, 2, 4, 7, 1, 5, 10}, {0, 1, 8, 7}, {0, 4, 7, 10, 9, 6, 11}},
    {{0, 9, 4, 3, 10, 6, 8}, {0, 1, 8, 13}, {0, 1, 4, 3, 8, 2, 11}},
    {{0, 3, 1, 6, 9, 7, 8}, {0, 1, 20, 19}, {0, 1, 9, 6, 4, 10, 11}},
    {{0, 3, 5, 10, 1, 7, 6}, {0, 1, 10, 16}, {0, 4, 3, 7, 6, 2, 11}},
    {{0, 9, 4, 2, 5, 10, 3}, {0, 1, 9, 11}, {0, 1, 3, 9, 10, 6, 11}},
    {{0, 10, 9, 6, 8, 5, 2}, {0, 1, 3, 2}, {0, 5, 3, 7, 6, 2, 11}},
    {{0, 5, 9, 3, 8, 1, 6}, {0, 1, 4, 6}, {0, 1, 8, 3, 2, 9, 11}},
    {{0, 2, 7, 5, 4, 1, 9}, {0, 1, 12, 11}, {0, 5, 3, 9, 6, 2, 11}},
    {{0, 7, 8, 4, 5, 3, 2}, {0, 1, 13, 14}, {0, 5, 3, 7, 10, 2, 11}},
};

// Bit n is set when head variant n covers the ears.
constexpr unsigned MOST_HATS = 0b11111111100;
// As MOST_HATS, but with bits 7 and 10 clear: head variants 7 and 10 leave the ears in view.
constexpr unsigned CLOSED_HATS = 0b01101111100;
constexpr unsigned NO_HATS = 0;

/// By dog, from CharacterIDs::DogIDStart.
constexpr unsigned EAR_COVERING_HATS[CharacterIDs::DogIDEnd - CharacterIDs::DogIDStart] = {
    CLOSED_HATS,   MOST_HATS,     MOST_HATS, MOST_HATS, MOST_HATS, MOST_HATS,  NO_HATS,
    MOST_HATS,     MOST_HATS,     NO_HATS,   NO_HATS,   MOST_HATS, MOST_HATS,  MOST_HATS,
    0b11111111000, 0b11111011100, NO_HATS,   MOST_HATS, MOST_HATS, CLOSED_HATS};
// Close to zero but not zero, so a joint scaled by it keeps an invertible transform.
constexpr float HIDDEN_EAR_SCALE = 0.01f;

/// The collar that is a helmet, under which long ears must shrink.
constexpr int HELMET_COLLAR = 11;
// A character ID, compared with m_iCharacterID directly and not counted from DogIDStart.
constexpr int LONG_EARED_DOG = 24;
// The scales of the root and of the tip.
constexpr Vec2 HELMETED_LONG_EARS{0.5f, 0.65f};
constexpr Vec2 HELMETED_ALIEN_EARS{0.55f, 0.3f};
// Styles 7, 8 and 9 are one mesh in three textures, so the styles after them lie two meshes below
// their own number.
constexpr int FIRST_BANDANA = 7;
constexpr int LAST_BANDANA = 9;

// Jersey styles count from 0 but the texture names count from 1: style 1 is "jersey2" in a file
// name.
constexpr int SECOND_JERSEY = 1;
// Styles whose blend texture is shared by all dogs. The other styles use a texture named after the
// dog's folder.
constexpr int PATTERNED_JERSEYS[] = {2, 6, 7, 8, 11, 13, 14, 16, 19, 21};
constexpr int FIRST_LOGO_JERSEY = 3;
constexpr int LAST_LOGO_JERSEY = 20;

/// Quarterbacks whose hair must give way to a hood or a hat.
constexpr int HOODED_QUARTERBACK = 8;
constexpr int BIG_HAIRED_QUARTERBACK = 4;
// The hair mesh shown in place of the chosen one. Its textures are not numbered after it: the two
// constants below give the number used in the file name.
constexpr int TUCKED_HAIR = 4;
constexpr int HOODED_HAIR_TEXTURE = 3;
constexpr int HATTED_HAIR_TEXTURE = 1;

// Finds the mesh to texture: the object itself, or the first child of a node. It looks no deeper,
// and gives null for a null object or a first child that is no mesh.
engine::Mesh* GetGeometry(engine::SceneObject* pkObject)
{
    if (!pkObject || pkObject->AsMesh())
        return pkObject ? pkObject->AsMesh() : nullptr;
    engine::SceneObject* pkChild = pkObject->AsNode() ? pkObject->AsNode()->GetChild(0) : nullptr;
    return pkChild ? pkChild->AsMesh() : nullptr;
}

// A null object is passed over, so a model may lack some of the variants that its config counts.
void SetShown(engine::SceneObject* pkObject, bool bShown)
{
    if (pkObject)
        pkObject->SetHidden(!bShown);
}

void Texture(engine::SceneObject* pkObject, const std::string& kFile)
{
    Util_ApplyTexture(false, kFile, GetGeometry(pkObject));
}

/// One application of a look to a model.
class Dresser
{
public:
    // The config, the team and the model are held by reference and must outlive the Dresser.
    Dresser(const CharacterModelConfig& kConfig, const UI_OutputData::TeamData& kTeam, engine::Node& kModel,
            unsigned uiParts)
        : m_kConfig(kConfig), m_kTeam(kTeam), m_kModel(kModel), m_uiParts(uiParts)
    {
    }

    // A quarterback's items are used as mesh variants directly, with no style table between. Item
    // 0 matches no mesh, as variants count from 1, so it hides the whole group.
    void DressQuarterback()
    {
        const UI_OutputData::QBItems& aiItems = m_kTeam.m_aiQBItems;
        for (const MeshModifier& kModifier : m_kConfig.m_kMeshModifiers)
        {
            switch (kModifier.m_eKind)
            {
            case MeshModifier::HAIR:
                ApplyHair(kModifier);
                break;
            case MeshModifier::HEAD:
                Show(LOOK_QB_HEAD, kModifier, aiItems[QBCustomizationSlot::QCS_HEAD]);
                break;
            case MeshModifier::FACE:
            {
                // There is one alternate face mesh, and the item picks its texture. Item 3 shows
                // mesh 1 with the file ending in "face1_color3"; item 0 hides the mesh.
                const int iFace = aiItems[QBCustomizationSlot::QCS_FACE];
                Texture(Show(LOOK_QB_FACE, kModifier, iFace != 0 ? 1 : 0),
                        Format("QBAltTextures/%s_face1_color%d.NIF", GetName(), iFace));
                break;
            }
            case MeshModifier::FEET:
                Show(LOOK_QB_FEET, kModifier, aiItems[QBCustomizationSlot::QCS_FEET]);
                break;
            // The kind itself is handed on as the colouring mode, so a kind without a case of its
            // own is tinted by its enum value.
            default:
                Tint(Find(kModifier), m_kTeam.m_kSecondaryColor, kModifier.m_eKind);
            }
        }
    }

    void DressDog()
    {
        // The styles are worked out before the loop because several modifiers share the jersey
        // style, and the ears need head and collar together.
        const int iHead = GetStyle(&Uniform::aiHeads, DogCustomizationSlot::DCS_HEAD);
        const int iJersey = GetStyle(&Uniform::aiJerseys, DogCustomizationSlot::DCS_JERSEY);
        const int iCollar = GetStyle(&Uniform::aiCollars, DogCustomizationSlot::DCS_COLLAR);
        for (const MeshModifier& kModifier : m_kConfig.m_kMeshModifiers)
        {
            switch (kModifier.m_eKind)
            {
            case MeshModifier::HEAD:
                Show(LOOK_DOG_HEAD, kModifier, iHead);
                break;
            case MeshModifier::DOGCOLLAR:
                ApplyCollar(kModifier, iCollar);
                break;
            case MeshModifier::DOGNUMBER:
                ApplyNumber(Find(kModifier), iJersey == SECOND_JERSEY ||
                                                 m_kConfig.m_iCharacterID == CharacterIDs::ALIEN_DOG_2);
                break;
            case MeshModifier::JERSEYPATCH:
                // Only remembered here, since whether the logo shows depends on the jersey. A
                // patch listed after the jersey would be found too late to be dressed.
                m_pkLogo = Find(kModifier);
                break;
            case MeshModifier::NUMBERPATCH:
                m_pkNumberPatch = Find(kModifier);
                break;
            case MeshModifier::DOGJERSEY:
                ApplyJersey(kModifier, iJersey);
                // The fur mesh has no modifier of its own: its name is derived from the jersey's.
                ApplyFur(kModifier.m_kPattern);
                ApplyLogo(iJersey);
                ApplyNumber(m_pkNumberPatch, iJersey == SECOND_JERSEY);
                break;
            case MeshModifier::FEET:
                ApplyBooties(kModifier);
                break;
            default:
                Tint(Find(kModifier), m_kTeam.m_kSecondaryColor, kModifier.m_eKind);
            }
        }
        // Runs whatever the mask holds. The scales are set outright, not multiplied, so dressing a
        // model again does not shrink its ears further.
        FitEars(iHead, iCollar);
    }

private:
    // One shared bit is enough. LOOK_QB_HAIR has two bits, 0x10 and 0x20, and either of them
    // brings the hair in.
    bool Wants(unsigned uiPart) const { return (m_uiParts & uiPart) != 0; }
    const char* GetName() const { return m_kConfig.m_kFolder.c_str(); }
    engine::SceneObject* Find(const MeshModifier& kModifier)
    {
        return m_kModel.FindByName(kModifier.m_kPattern);
    }
    // Any breed slot other than 1 reads the first dog's items.
    int GetDogItem(int iSlot) const
    {
        return m_kTeam.m_aaiDogItems[m_kConfig.m_iBreedSlot == 1 ? 1 : 0][iSlot];
    }

    // The member pointer chooses the heads, jerseys or collars of the quarterback's row.
    // Quarterback 2 with collar option 3 gives style 6. Anything unknown gives 0, which for a head
    // or a collar shows no mesh.
    int GetStyle(StyleRow Uniform::*paiRow, int iSlot) const
    {
        const int iOption = GetDogItem(iSlot);
        // The ids and options come from a saved profile: one the table lacks must not read past its rows.
        const bool bKnown = m_kTeam.m_iQBID >= 0 && m_kTeam.m_iQBID < std::ssize(UNIFORMS) && iOption >= 0 &&
                            iOption < NUM_ITEM_OPTIONS;
        return bKnown ? (UNIFORMS[m_kTeam.m_iQBID].*paiRow)[iOption] : 0;
    }

    // When the part is not wanted, the meshes stay as they are and the result is null. Null also
    // comes back when no mesh has that number.
    engine::Mesh* Show(unsigned uiPart, const MeshModifier& kModifier, int iVariant)
    {
        return Wants(uiPart) ? Character::ShowMeshVariant(kModifier, iVariant, m_kModel) : nullptr;
    }

    // By default the tint depends on LOOK_COLORS alone. A caller may pass more bits, any one of
    // which then lets it through.
    void Tint(engine::SceneObject* pkObject, const Color& kSecond, int iMode = MESH_COLOR_MAPS,
              unsigned uiParts = LOOK_COLORS) const
    {
        if (Wants(uiParts))
            Util_SetMeshColors(m_kTeam.m_kPrimaryColor, pkObject ? pkObject->AsMesh() : nullptr, kSecond,
                               iMode, m_kTeam.m_eSide);
    }

    void ApplyHair(const MeshModifier& kModifier)
    {
        const UI_OutputData::QBItems& aiItems = m_kTeam.m_aiQBItems;
        const int iHair = aiItems[QBCustomizationSlot::QCS_HAIR];
        const int iColor = aiItems[QBCustomizationSlot::QCS_HAIR_COLOR];
        // The hood comes with body item 1, the hat with any head item above 0. The two tests name
        // different characters, so at most one of them holds.
        const bool bHooded =
            m_kConfig.m_iCharacterID == HOODED_QUARTERBACK && aiItems[QBCustomizationSlot::QCS_BODY] == 1;
        const bool bHatted =
            m_kConfig.m_iCharacterID == BIG_HAIRED_QUARTERBACK && aiItems[QBCustomizationSlot::QCS_HEAD] > 0;

        // A hood or hat overrides the saved hair, even hair 0, which would otherwise show no mesh.
        engine::Mesh* pkHair = Show(LOOK_QB_HAIR, kModifier, bHooded || bHatted ? TUCKED_HAIR : iHair);
        const int iTexture = bHooded ? HOODED_HAIR_TEXTURE : bHatted ? HATTED_HAIR_TEXTURE : iHair;
        // Hair 0 or colour 0 leaves the texture alone. Under a hood, hair 2 with colour 5 shows
        // mesh 4 and loads the file ending in "hair3_color5".
        if (iHair != 0 && iColor != 0)
            Texture(pkHair, Format("QBAltTextures/%s_hair%d_color%d.NIF", GetName(), iTexture, iColor));
    }

    void ApplyCollar(const MeshModifier& kModifier, int iStyle)
    {
        // The strap and the variants change together, so the mask is tested once here and
        // ShowMeshVariant is called without going through Show.
        if (!Wants(LOOK_DOG_COLLAR))
            return;

        // The first styles are charms on a strap; three bandanas share one mesh.
        engine::SceneObject* pkStrap = m_kModel.FindByName("Dog:CollarBase_01Shape");
        const bool bStrap = iStyle > 0 && iStyle < FIRST_BANDANA;
        SetShown(pkStrap, bStrap);
        // Maps style to mesh: 5 stays 5, the bandanas 7 to 9 all become 7, 10 becomes 8 and the
        // helmet, 11, becomes 9.
        const int iVariant =
            iStyle > LAST_BANDANA ? iStyle - (LAST_BANDANA - FIRST_BANDANA) : std::min(iStyle, FIRST_BANDANA);
        engine::Mesh* pkCollar = Character::ShowMeshVariant(kModifier, iVariant, m_kModel);

        // A strap is coloured by the style number itself, a bandana by its place among the three:
        // style 8 loads swatch 02. Later styles keep the texture of their mesh.
        if (bStrap)
            Texture(pkStrap, Format("DogAltTextures/Dog_CollarBase_color%d.NIF", iStyle));
        else if (iVariant == FIRST_BANDANA)
            Texture(pkCollar, Format("DogAltTextures/swatch_paisley_%02d.NIF", iStyle - FIRST_BANDANA + 1));
    }

    // Texture and tint have separate bits, so colours can be laid on again without loading the
    // number. With bOneColor the primary colour also serves as the second one.
    void ApplyNumber(engine::SceneObject* pkNumber, bool bOneColor) const
    {
        if (Wants(LOOK_NUMBERS))
            Texture(pkNumber, Format("DogAltTextures/Numbers/%02d.NIF", m_kConfig.m_iRandomNumber));
        Tint(pkNumber, bOneColor ? m_kTeam.m_kPrimaryColor : m_kTeam.m_kSecondaryColor);
    }

    static bool IsPatterned(int iStyle) { return std::ranges::count(PATTERNED_JERSEYS, iStyle) > 0; }

    void ApplyJersey(const MeshModifier& kModifier, int iStyle)
    {
        engine::SceneObject* pkJersey = Find(kModifier);
        if (Wants(LOOK_DOG_JERSEY))
        {
            // Style 2 loads "Dog_jersey03_blend1". Style 0 and the logo jerseys fall through to
            // the dog's own jersey1 blend, and the logo patch tells them apart.
            if (IsPatterned(iStyle))
                Texture(pkJersey,
                        Format("DogAltTextures/JerseyBlends/Dog_jersey%02d_blend1.NIF", iStyle + 1));
            else if (iStyle == SECOND_JERSEY)
                Texture(pkJersey, Format("DogAltTextures/JerseyBlends/%s_jersey2_blend.NIF", GetName()));
            else
                Texture(pkJersey, Format("DogAltTextures/JerseyBlends/%s_jersey1_blend.NIF", GetName()));
        }
        Tint(pkJersey, m_kTeam.m_kSecondaryColor);
    }

    /// Only the plain jerseys of the middle styles carry the team's logo.
    void ApplyLogo(int iStyle)
    {
        if (!m_pkLogo)
            return;
        if (Wants(LOOK_DOG_JERSEY))
        {
            // Within 3 to 20 the patterned styles drop out, which leaves 3, 4, 5, 9, 10, 12, 15,
            // 17, 18 and 20.
            const bool bLogo =
                !IsPatterned(iStyle) && iStyle >= FIRST_LOGO_JERSEY && iStyle <= LAST_LOGO_JERSEY;
            SetShown(m_pkLogo, bLogo);
            if (bLogo)
                Texture(m_pkLogo,
                        Format("DogAltTextures/JerseyBlends/Dog_jersey%02d_logo_blend1.NIF", iStyle + 1));
        }
        Tint(m_pkLogo, m_kTeam.m_kSecondaryColor);
    }

    /// The fur mesh is named like the jersey, but for the digit after the colon.
    void ApplyFur(std::string kName)
    {
        // The name is taken by value because one character of it is changed below.
        const size_t uiColon = kName.find(':');
        // A modifier named without a colon, or with nothing after it, has no digit to turn: it would be
        // written past the name.
        if (!Wants(LOOK_FUR) || uiColon == std::string::npos || uiColon + 1 == kName.size())
            return;
        // A '0' becomes '1' and any other character becomes '0', so "Dog:1" at the start of a name
        // turns into "Dog:0".
        kName[uiColon + 1] = kName[uiColon + 1] == '0' ? '1' : '0';
        Texture(m_kModel.FindByName(kName),
                Format("DogAltTextures/DogFur/%s_mesh_color%d.NIF", GetName(), m_kConfig.m_iModelVariant));
    }

    void ApplyBooties(const MeshModifier& kModifier)
    {
        const int iStyle = GetDogItem(DogCustomizationSlot::DCS_FEET);
        // Called without the mask because it also finds the mesh. Show would return null when only
        // LOOK_COLORS is asked for, and there would be nothing to tint. The item is used directly,
        // with no style table.
        engine::Mesh* pkBooties = Character::ShowMeshVariant(kModifier, iStyle != 0 ? 1 : 0, m_kModel);
        if (Wants(LOOK_DOG_FEET))
            Texture(pkBooties, Format("DogAltTextures/bootie1_blend%d.NIF", iStyle));
        Tint(pkBooties, m_kTeam.m_kSecondaryColor, MESH_COLOR_MAPS, LOOK_DOG_FEET | LOOK_COLORS);
    }

    void FitEars(int iHead, int iCollar)
    {
        const int iID = m_kConfig.m_iCharacterID;
        // The hat table covers only the dog IDs; any other ID would index outside it.
        if (iID < CharacterIDs::DogIDStart || iID >= CharacterIDs::DogIDEnd)
            return;

        // Starts from full size, so ears shrunk by an earlier look grow back when the hat or
        // helmet is gone.
        Vec2 kRootAndTip(1.0f);
        if (iCollar == HELMET_COLLAR && iID == LONG_EARED_DOG)
            kRootAndTip = HELMETED_LONG_EARS;
        else if (iCollar == HELMET_COLLAR && iID == CharacterIDs::ALIEN_DOG_1)
            kRootAndTip = HELMETED_ALIEN_EARS;
        // The shift binds before the mask, so this reads bit iHead. With CLOSED_HATS, head 6 hides
        // the ears and head 7 does not. The result replaces a helmet's root scale but leaves the
        // tip's.
        if (EAR_COVERING_HATS[iID - CharacterIDs::DogIDStart] >> iHead & 1)
            kRootAndTip.x = HIDDEN_EAR_SCALE;

        // Dogs come with two sets of joint names. The right root joint tells which one this model
        // has; the other set is scaled by one joint an ear, so the tip scale goes unused.
        if (m_kModel.FindByName("Dog:Rt_Ear_Root_joint"))
        {
            Scale({"Dog:Rt_Ear_Root_joint", "Dog:Lt_Ear_Root_joint"}, kRootAndTip.x);
            Scale({"Dog:Rt_Ear_End_joint", "Dog:Lt_Ear_End_joint"}, kRootAndTip.y);
        }
        else
        {
            Scale({"Dog:r_ear1", "Dog:l_ear1"}, kRootAndTip.x);
        }
    }

    void Scale(std::initializer_list<const char*> kJoints, float fScale)
    {
        for (const char* pcJoint : kJoints)
        {
            if (engine::SceneObject* pkJoint = m_kModel.FindByName(pcJoint))
                pkJoint->SetScale(fScale);
        }
    }

    const CharacterModelConfig& m_kConfig;
    const UI_OutputData::TeamData& m_kTeam;
    engine::Node& m_kModel;
    unsigned m_uiParts;
    // Borrowed from the model and set during DressDog's loop. Null means that no patch has been
    // met yet.
    engine::SceneObject* m_pkLogo = nullptr;
    engine::SceneObject* m_pkNumberPatch = nullptr;
};
} // namespace

// Variants count from 1. A number outside 1 to m_iNumMeshes, such as 0, hides the whole group and
// returns null, as does a chosen mesh that the model lacks.
engine::Mesh* Character::ShowMeshVariant(const MeshModifier& kModifier, int iVariant, engine::Node& kModel)
{
    engine::Mesh* pkShown = nullptr;
    for (int i = 1; i <= kModifier.m_iNumMeshes; ++i)
    {
        engine::SceneObject* pkObject = kModel.FindByName(kModifier.GetMeshName(i));
        SetShown(pkObject, i == iVariant);
        if (i == iVariant)
            pkShown = GetGeometry(pkObject);
    }
    return pkShown;
}

void Character::ApplyAlternateTextures(const CharacterModelConfig& kConfig,
                                       const UI_OutputData::TeamData& kTeam, engine::Node& kModel,
                                       unsigned uiParts)
{
    Dresser kDresser(kConfig, kTeam, kModel, uiParts);
    // The config's size decides the route, and with it how the upper bits of uiParts are read.
    if (::IsQuarterbackSize(kConfig.m_eSize))
        kDresser.DressQuarterback();
    else
        kDresser.DressDog();
}
