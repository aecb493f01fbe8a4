// varnel-lineup: draws characters as the game dresses them, with the game's renderer: the whole cast, or some
// of them in everything that they can wear.
#include "Shell/ShellSaveData.h"
#include "characters/CharacterLooks.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/TuningData.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmXml.h"
#include "engine/animation/Actor.h"
#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "world/NiCommonMaterialLibrary.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;
using TeamData = UI_OutputData::TeamData;

namespace
{

constexpr const char* USAGE = "usage: varnel-lineup OUT.png [FOLDER...]\n"
                              "Draws the whole cast, or a row for each character named, in all its items.\n";

constexpr Point PICTURE_SIZE{1800, 1120};
// Far away compared with the size of the lineup, so perspective hardly distorts the figures at the
// edges.
constexpr float CAMERA_DISTANCE = 6000.0f;

// Primary colour first, then secondary.
constexpr std::pair<Color, Color> TEAM_COLORS[] = {
    {{0.14f, 0.41f, 0.78f}, {1.0f, 0.81f, 0.2f}},  {{0.91f, 0.27f, 0.24f}, {1.0f, 1.0f, 1.0f}},
    {{0.55f, 0.3f, 0.82f}, {0.66f, 0.91f, 0.24f}}, {{1.0f, 0.54f, 0.12f}, {0.11f, 0.16f, 0.29f}},
    {{0.1f, 0.68f, 0.75f}, {1.0f, 0.96f, 0.86f}},  {{1.0f, 0.37f, 0.66f}, {1.0f, 1.0f, 1.0f}},
};

struct Player
{
    int id = 0;
    TeamData team;
};

using Row = std::vector<Player>;

// The quarterbacks have the lowest ids; those from QBIDEnd on are drawn as dogs.
bool IsQuarterback(int id)
{
    return id < CharacterIDs::QBIDEnd;
}

/// The colour pairs that the front end offers each quarterback's team; a new team wears the first.
QBColorTable ReadQuarterbackColors()
{
    // All zero to begin with, so a file that does not load, or a pair that it lacks, leaves zeros
    // rather than garbage.
    QBColorTable colors{};
    QmDOMTool document("UI/QB_Colors.xml");
    if (!document.LoadFile(true, 1, 1, "QBColors"))
        return colors;
    // Rows go by the order of the QB elements in the file, and elements beyond NUM_QBS are
    // ignored.
    for (int row = 0; const TiXmlElement* quarterback : QmXml::Children(document.GetRoot(), "QB"))
    {
        if (row == NUM_QBS)
            break;
        for (const TiXmlElement* pair : QmXml::Children(quarterback, "Pair"))
        {
            // Stays -1 when the attribute is missing, so that the test below skips the pair
            // instead of writing outside the table.
            int id = -1;
            QmXml::ReadAttribute(pair, "id", id);
            if (id < 0 || id >= NUM_COLOR_PAIRS)
                continue;
            for (const TiXmlElement* color : QmXml::Children(pair))
            {
                // The value is read as hexadecimal, and text that does not start with a
                // hexadecimal number gives 0. Any element not called Primary sets the secondary
                // colour.
                const unsigned value =
                    std::strtoul(std::string(QmXml::Attribute(color, "value")).c_str(), nullptr, 16);
                (std::string_view(color->Value()) == "Primary" ? colors[row][id].uiPrimary
                                                               : colors[row][id].uiSecondary) = value;
            }
        }
        ++row;
    }
    return colors;
}

/// A quarterback is dressed as a new team dresses him or her; a dog wears one of the lineup's own pairs.
Player MakePlayer(int id, int colors)
{
    // Read once, at the first call. That call must come after main has set the media root and
    // started the file loader.
    static const QBColorTable QUARTERBACK_COLORS = ReadQuarterbackColors();
    if (IsQuarterback(id))
        return {id, BuildDefaultTeam(id, SIDE_HOME, &QUARTERBACK_COLORS)};
    Player player{id, {}};
    // The pairs repeat after the sixth: colours 8 takes the pair at index 2.
    std::tie(player.team.m_kPrimaryColor, player.team.m_kSecondaryColor) =
        TEAM_COLORS[colors % std::size(TEAM_COLORS)];
    return player;
}

std::vector<Row> ListCast()
{
    // Each number is the id just past its row, and id runs on from row to row: 0 to 6, 7 to 13, 14
    // to 23, then the rest. Arrange sizes a whole row by its first player, so quarterbacks and
    // dogs should not share one.
    constexpr int ROW_ENDS[] = {7, 14, 24, CharacterIDs::NUM_IDS};
    std::vector<Row> rows;
    for (int id = 0; const int end : ROW_ENDS)
    {
        for (rows.emplace_back(); id < end; ++id)
            rows.back().push_back(MakePlayer(id, id));
    }
    return rows;
}

Row ListQuarterbackItems(int id)
{
    Row row;
    // One column for each set of items. The player gets the default team first, and then only its
    // quarterback items are replaced.
    for (const UI_OutputData::QBItems& items : {UI_OutputData::QBItems{0, 1, 1, 0, 0, 1},
                                                {1, 2, 2, 0, 1, 2},
                                                {0, 3, 3, 0, 2, 3},
                                                {1, 1, 1, 1, 3, 1},
                                                {0, 2, 2, 2, 0, 2},
                                                {1, 3, 3, 3, 0, 3}})
        row.emplace_back(MakePlayer(id, id)).team.m_aiQBItems = items;
    return row;
}

/// A dog's items depend on its quarterback. These choices show every hat and every collar.
Row ListDogItems(int id)
{
    struct Choice
    {
        int quarterback;
        UI_OutputData::DogItems items;
    };
    constexpr Choice CHOICES[] = {{0, {1, 2, 1, 1}}, {0, {2, 3, 2, 2}}, {0, {3, 1, 3, 3}}, {0, {4, 0, 4, 0}},
                                  {0, {5, 0, 5, 0}}, {0, {6, 0, 6, 0}}, {2, {1, 2, 1, 0}}, {2, {2, 3, 4, 0}},
                                  {2, {3, 0, 5, 0}}, {4, {4, 3, 3, 0}}};
    Row row;
    for (const Choice& choice : CHOICES)
    {
        // The size is read before the player is added, so the columns count from 0 and neighbours
        // differ in colour.
        TeamData& team = row.emplace_back(MakePlayer(id, static_cast<int>(row.size()))).team;
        // The items are numbers that mean something only together with the quarterback, so the two
        // are set as a pair.
        team.m_iQBID = choice.quarterback;
        team.m_aaiDogItems[0] = choice.items;
    }
    return row;
}

Ref<Node> Dress(const Player& player)
{
    const std::string folder = CharacterIDs::GetDirString(player.id);
    CharacterConfiguration config(1, 0, player.id, folder, PlayerPosition::QB, PlayerPosition::INVALID);
    config.LoadConfigFile();
    // A quarterback's body item selects the outfit to load; a dog loads outfit 0.
    const int outfit = IsQuarterback(player.id) ? player.team.m_aiQBItems[QBCustomizationSlot::QCS_BODY] : 0;
    const Ref<Actor> actor = QmFileLoader::LoadActor(folder + "/Ui.kfm", true, outfit);
    if (!actor)
        return MakeRef<Node>();
    Character::ApplyAlternateTextures(config.m_kModel, player.team, *actor->GetModel(), LOOK_EVERYTHING);
    actor->Restart(actor->FindSequenceId("standing_idle"));
    // No time passes, so the figures all stand at the start of their idle animation.
    actor->Update(0.0f);
    // The local actor is let go here, while the returned reference keeps its model alive for the
    // stage.
    return actor->GetModel();
}

void AddDaylight(Node& stage)
{
    const auto sky = MakeRef<Light>();
    sky->GetSettings() = {Light::Kind::Ambient, {0.62f, 0.66f, 0.74f}, {0.5f, 0.5f, 0.42f}};
    const auto sun = MakeRef<Light>();
    sun->GetSettings().color = {0.58f, 0.52f, 0.42f};
    // Shines to the right, downward and away from the camera, so the light falls on the side that
    // is seen.
    sun->SetDirection({0.4f, -0.6f, -0.7f});
    sun->UpdateTransforms();
    stage.AddLight(sky);
    stage.AddLight(sun);
}

/// Stacks the rows from the origin downward, and answers the width and height that they take.
Vec2 Arrange(const std::vector<Row>& rows, Node& stage)
{
    constexpr Vec2 QUARTERBACK_CELL{185.0f, 245.0f};
    constexpr Vec2 DOG_CELL{130.0f, 160.0f};
    constexpr float HEADROOM = 25.0f;
    // The height starts with the headroom, which keeps space above the top row.
    Vec2 size(0.0f, HEADROOM);
    for (const Row& row : rows)
    {
        // Rows must not be empty, since the first player decides the cell for the whole row.
        const bool areQuarterbacks = IsQuarterback(row.front().id);
        const Vec2 cell = areQuarterbacks ? QUARTERBACK_CELL : DOG_CELL;
        const float width = cell.x * static_cast<float>(row.size());
        size = {std::max(size.x, width), size.y + cell.y};
        // Centres the row on x = 0. Six quarterbacks take 6 * 185 = 1110, so they stand from
        // -462.5 to 462.5.
        for (float x = (cell.x - width) / 2.0f; const Player& player : row)
        {
            const Ref<Node> model = Dress(player);
            // The height already includes this row, so the model's origin lies 15 above the bottom
            // of its cell: in a first row of quarterbacks, 15 - (25 + 245) = -255.
            model->SetTranslate({std::exchange(x, x + cell.x), 15.0f - size.y, 0.0f});
            model->SetRotate(RotationX(ToRadians(-10.0f)) *
                             RotationY(ToRadians(areQuarterbacks ? 15.0f : 36.0f)));
            stage.AttachChild(model);
        }
    }
    return size;
}

Image Draw(const std::vector<Row>& rows)
{
    Window window({.size = PICTURE_SIZE, .display = Display::Offscreen, .alwaysSmoothEdges = true});
    const std::unique_ptr<Renderer> renderer = Renderer::Create(window, RendererKind::OpenGL);
    // Without a renderer the image has no pixels, which main reports as a failure.
    if (!renderer)
        return {};
    const auto stage = MakeRef<Node>();
    const Vec2 size = Arrange(rows, *stage);
    AddDaylight(*stage);
    // Brings the placements made in Arrange into effect before the scene is drawn.
    stage->Update(0.0f);

    const Vec2 shape = Vec2(PICTURE_SIZE) / static_cast<float>(PICTURE_SIZE.y);
    // Half the visible extent for each unit of distance, chosen so that the tighter of width and
    // height just fits. Six quarterbacks measure 1110 by 270 and the shape is about 1.607 by 1, so
    // the width decides: the view is 1110 by about 691, and the slopes are about 0.0925 and
    // 0.0576.
    const Vec2 slopes = shape * std::max(size.x / shape.x, size.y) / 2.0f / CAMERA_DISTANCE;
    const auto camera = MakeRef<Camera>();
    camera->SetFrustum(
        {-slopes.x, slopes.x, slopes.y, -slopes.y, CAMERA_DISTANCE / 2.0f, CAMERA_DISTANCE * 2.0f});
    // The rows reach from 0 down to -size.y, so the camera looks level at their middle.
    camera->SetTranslate({0.0f, -size.y / 2.0f, CAMERA_DISTANCE});
    camera->LookAt({0.0f, -size.y / 2.0f, 0.0f});

    renderer->SetBackgroundColor({0.62f, 0.85f, 0.97f});
    renderer->BeginTarget(true);
    renderer->DrawScene(*camera, *stage);
    renderer->Present();
    return renderer->ReadPixels();
}

} // namespace

int main(int count, char** arguments)
{
    std::vector<int> ids;
    // Folder names start at index 2, after the picture. An unknown name is not added, so the count
    // below falls short and the usage is printed.
    for (int index = 2; index < count; ++index)
    {
        if (const int id = CharacterIDs::GetIDFromDirString(arguments[index]); id != CharacterIDs::InvalidID)
            ids.push_back(id);
    }
    // An option in the picture's place (--help, say) is a question, not a file to write.
    if (count < 2 || arguments[1][0] == '-' || static_cast<int>(ids.size()) != count - 2)
    {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const NiCommonMaterialLibrary materials;
    // Everything that loads a file comes after this, including the colours that MakePlayer reads.
    if (!SetMediaRoot(VARNEL_MEDIA_DIR) || !QmFileLoader::Initialize(1))
        return 1;
    TuningData::Initialize();
    std::vector<Row> rows;
    for (const int id : ids)
        rows.push_back(IsQuarterback(id) ? ListQuarterbackItems(id) : ListDogItems(id));
    // The picture is complete in memory before the data and the loader are shut down, in the
    // reverse of the order in which they were started.
    const Image picture = Draw(rows.empty() ? ListCast() : rows);
    TuningData::Terminate();
    QmFileLoader::Shutdown();
    // Exits with 0 only when there is a picture and it was written, with 1 when drawing or writing
    // failed; 2 is kept for a wrong command line.
    return !picture.pixels.empty() && WriteFile(arguments[1], EncodePng(picture)) ? 0 : 1;
}
