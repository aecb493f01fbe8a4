// varnel-view: draws models, poses and frame strips into a PNG with the game's renderer, for whoever makes
// them.
#include "engine/animation/Actor.h"
#include "engine/app/Window.h"
#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ModelFile.h"

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

using namespace engine;

namespace
{

// The defaults in parentheses are only text. The real ones are the fallbacks passed to GetNumber
// and GetVector further down, such as 30 for yaw in ChooseCamera, so change both together.
constexpr const char* USAGE = R"(usage: varnel-view OUT.png FILE... [options]
Each model (.nif), actor (.kfm) or picture gets a tile, or a row of tiles with --frames.
  --size W,H        of one tile (400,400)         --columns N       tiles in a row
  --yaw DEG         0 looks at the face (30)      --pitch DEG       from above (15)
  --zoom F          above 1 is closer (1)         --background R,G,B
  --target X,Y,Z    what to look at               --eye X,Y,Z       from where; else the model fills the tile
  --camera NAME     a camera of the model         --together        all files in one scene, lit by the first
  --sequence NAME   an actor's, or its id         --time S          the moment to draw (0)
  --frames N        N moments across the sequence, or across --time
  --hide REGEX      objects to hide               --show REGEX      objects to show after that
  --level N         every mesh at its Nth lighter level of detail, however far (0 is its own)
  --tree            print the objects
)";

constexpr float FRAME_TIME = 1.0f / 30.0f;
// Half the height seen at distance one when zoom is 1. ChooseCamera uses it for the frustum and
// for the eye's distance, and the two must agree for a model to fill its tile.
constexpr float VIEW_SLOPE = 0.37f;

struct Options
{
    // The first is the PNG to write; LoadSubjects skips it and reads the rest.
    std::vector<std::string> files;
    // Keyed by the option without its dashes. A repeated option keeps its last value, and an
    // unknown one is stored without complaint.
    std::map<std::string, std::string> values;

    Options(int count, char** arguments)
    {
        for (int index = 1; index < count; ++index)
        {
            const std::string word = arguments[index];
            // Any other option takes the next word whatever it looks like, so "--yaw -30" works. A
            // new option without a value must be named here, or it would swallow the file after
            // it. The last word on the line has nothing to take and gets an empty value.
            const bool takesValue = word != "--together" && word != "--tree" && index + 1 < count;
            if (word.starts_with("--"))
                values[word.substr(2)] = takesValue ? arguments[++index] : "";
            else
                files.push_back(word);
        }
    }

    bool Has(const std::string& name) const { return values.contains(name); }
    std::string GetText(const std::string& name) const { return Has(name) ? values.at(name) : ""; }
    float GetNumber(const std::string& name, float fallback) const
    {
        return ParseFloat(GetText(name)).value_or(fallback);
    }

    // The parameter is both fallback and result: components not given keep their default, while
    // ones that don't parse become 0. "--size 800" gives 800,400.
    Vec3 GetVector(const std::string& name, Vec3 vector) const
    {
        std::istringstream stream(GetText(name));
        std::string number;
        for (int axis = 0; axis < 3 && std::getline(stream, number, ','); ++axis)
            vector[axis] = ParseFloat(number).value_or(0.0f);
        return vector;
    }
};

/// What one tile shows.
struct Subject
{
    Ref<Node> model;
    Ref<Actor> actor;
    Ref<Texture> picture;
};

Ref<Actor> LoadActor(const std::string& path)
{
    const std::optional<ActorFile> file = LoadActorFile(path);
    if (!file)
        return nullptr;
    const auto actor = MakeRef<Actor>(*file);
    actor->SetModel(LoadModel(file->modelPath));
    for (const ActorFile::Entry& entry : file->sequences)
        actor->AddSequence(entry.id, LoadSequence(entry.path));
    return actor;
}

// Only actors are told by their extension. Other files count as models if their bytes contain
// "nodes" in quotes, and as pictures otherwise. If nothing loads, all three members are null and
// Sheet::Add draws no tile.
Subject LoadSubject(const std::string& path)
{
    if (EndsWithNoCase(path, ".kfm"))
    {
        const Ref<Actor> actor = LoadActor(path);
        return {actor ? actor->GetModel() : nullptr, actor};
    }
    const Bytes bytes = ReadFile(path).value_or(Bytes());
    if (std::string(bytes.begin(), bytes.end()).find("\"nodes\"") != std::string::npos)
        return {LoadModel(path)};
    const std::optional<Image> image = LoadPicture(path);
    return {nullptr, nullptr, image ? MakeRef<Texture>(*image) : nullptr};
}

// Prints hidden objects and their children too, so that names for --show can be found. Each depth
// indents by two spaces.
void PrintTree(SceneObject& object, int depth)
{
    std::printf("%*s%s%s", 2 * depth, "", object.GetName().c_str(), object.IsHidden() ? " (hidden)" : "");
    if (const Mesh* mesh = object.AsMesh())
    {
        std::printf(" [%zu triangles", mesh->GetGeometry().indices.size() / 3);
        for (const Mesh::Level& level : mesh->GetLevels())
            std::printf("; %zu from %g units a pixel", level.shared->geometry.indices.size() / 3,
                        level.pixelSize);
        std::printf("]");
    }
    std::printf("\n");
    if (const Node* node = object.AsNode())
    {
        for (const Ref<SceneObject>& child : node->GetChildren())
            PrintTree(*child, depth + 1);
    }
}

// Matches any part of a name, so "arm" also finds "forearm". The expression is compiled once, in
// the capture, and not again for each object.
void SetHiddenByName(Node& model, const std::string& pattern, bool hidden)
{
    // An empty expression matches every name, so without this a missing --hide would hide the
    // whole model.
    if (pattern.empty())
        return;
    model.Visit(
        [expression = std::regex(pattern), hidden](SceneObject& object)
        {
            if (std::regex_search(object.GetName(), expression))
                object.SetHidden(hidden);
        });
}

/// Makes a lighter level each mesh's own geometry; one with fewer levels takes its lightest.
void UseLevel(Node& model, int level)
{
    for (Mesh* mesh : model.FindAll<Mesh>())
    {
        const std::vector<Mesh::Level>& levels = mesh->GetLevels();
        // Level 0 must stop here, as the index below would wrap around. With three levels, 1 picks
        // index 0, and 5 is cut to 3 and picks index 2.
        if (level > 0 && !levels.empty())
        {
            Geometry lighter = levels[std::min<std::size_t>(level, levels.size()) - 1].shared->geometry;
            mesh->EditGeometry() = std::move(lighter);
        }
    }
}

void AddDaylight(Node& scene)
{
    const auto sky = MakeRef<Light>();
    sky->GetSettings() = {Light::Kind::Ambient, {0.55f, 0.6f, 0.7f}, {0.42f, 0.42f, 0.34f}};
    const auto sun = MakeRef<Light>();
    sun->GetSettings().color = {0.62f, 0.56f, 0.45f};
    sun->SetDirection({-0.4f, -0.8f, -0.5f});
    sun->UpdateTransforms();
    scene.AddLight(sky);
    scene.AddLight(sun);
}

// Gives a world-space sphere around the visible meshes. A hidden node leaves out everything below
// it, so the result depends on --hide and --show having been applied already.
Sphere MeasureShown(SceneObject& object)
{
    if (const Mesh* mesh = object.AsMesh(); mesh && !mesh->IsHidden())
        return {mesh->GetWorldTransform() * mesh->GetModelBound().center,
                mesh->GetModelBound().radius * mesh->GetWorldScale()};
    Sphere bound;
    if (const Node* node = object.AsNode(); node && !node->IsHidden())
    {
        for (const Ref<SceneObject>& child : node->GetChildren())
            bound.Merge(MeasureShown(*child));
    }
    return bound;
}

Ref<Camera> ChooseCamera(Node& model, const Options& options, float aspect)
{
    // A camera of the model is used as it is: zoom, yaw, pitch, eye and target don't touch it. If
    // no camera has that name, one is built below.
    if (Camera* own = options.Has("camera") ? model.Find<Camera>(options.GetText("camera")) : nullptr)
        return own;

    const Sphere bound = MeasureShown(model);
    const Vec3 target = options.GetVector("target", bound.center);
    // Pitch is applied first and yaw then turns the result about the vertical axis, so the height
    // of the view stays the same for every yaw.
    const Vec3 toEye = RotationY(-ToRadians(options.GetNumber("yaw", 30.0f))) *
                       RotationX(ToRadians(options.GetNumber("pitch", 15.0f))) * UNIT_Z;
    // Zoom narrows the view and leaves the eye in place, so perspective doesn't change. Zoom 2
    // gives 0.185, half the height.
    const float slope = VIEW_SLOPE / options.GetNumber("zoom", 1.0f);

    const auto camera = MakeRef<Camera>();
    camera->SetFrustum({-slope * aspect, slope * aspect, slope, -slope});
    // For a radius of 10 the eye stands about 29.7 away, where the view reaches 11 to each side
    // vertically, a margin of a tenth. An explicit --eye replaces all of this, so yaw and pitch
    // then have no effect.
    camera->SetTranslate(options.GetVector("eye", target + toEye * bound.radius / VIEW_SLOPE * 1.1f));
    camera->LookAt(target);
    return camera;
}

// Collects tiles in the order they are drawn, each the size of the renderer's target, and lays
// them out at the end. It keeps references to the options and the renderer, so both must outlive
// it.
class Sheet
{
public:
    Sheet(const Options& options, Renderer& renderer) : m_options(options), m_renderer(renderer) {}

    void Add(const Subject& subject)
    {
        if (subject.picture)
            AddPicture(*subject.picture);
        else if (subject.model)
            AddModel(subject);
    }

    Image Compose() const
    {
        const int count = static_cast<int>(m_tiles.size());
        // Without --columns a strip gets one row per model, as wide as --frames. Without either
        // the sheet is nearly square: 5 tiles give 3 columns and 2 rows, and the cell left over
        // stays black.
        const float frames = m_options.GetNumber("frames", std::ceil(std::sqrt(static_cast<float>(count))));
        const int columns = std::max(static_cast<int>(m_options.GetNumber("columns", frames)), 1);
        const Point tile(m_renderer.GetWidth(), m_renderer.GetHeight());
        Image sheet =
            Image::Filled(tile.x * columns, tile.y * ((count + columns - 1) / columns), {0, 0, 0, 255});
        for (int index = 0; index < count; ++index)
        {
            for (int y = 0; y < tile.y; ++y)
                std::copy_n(&m_tiles[index].At(0, y), tile.x,
                            &sheet.At(index % columns * tile.x, index / columns * tile.y + y));
        }
        return sheet;
    }

    bool IsEmpty() const { return m_tiles.empty(); }

private:
    void AddPicture(const Texture& picture)
    {
        Vec2 size = Vec2(picture.GetWidth(), picture.GetHeight()) /
                    Vec2(m_renderer.GetWidth(), m_renderer.GetHeight());
        // Shrinks a picture that is too large and never enlarges a small one. In a 400 by 400
        // tile, 800 by 200 is (2, 0.5) and becomes (1, 0.25), centered by the quad below.
        size /= std::max({size.x, size.y, 1.0f});
        m_renderer.BeginTarget(true);
        m_renderer.DrawScreenQuad({{(1.0f - size.x) / 2.0f, (1.0f - size.y) / 2.0f, size.x, size.y}},
                                  {&picture});
        m_tiles.push_back(m_renderer.ReadPixels());
    }

    // The order matters: --show undoes part of --hide, the tree is printed before UseLevel
    // replaces the geometry it counts, and the camera is chosen once visibility is settled. That
    // one camera serves all frames of a strip.
    void AddModel(const Subject& subject)
    {
        Node& model = *subject.model;
        SetHiddenByName(model, m_options.GetText("hide"), true);
        SetHiddenByName(model, m_options.GetText("show"), false);
        if (m_options.Has("tree"))
            PrintTree(model, 0);
        UseLevel(model, static_cast<int>(m_options.GetNumber("level", 0.0f)));
        if (model.GetLights().empty())
            AddDaylight(model);
        const float aspect =
            static_cast<float>(m_renderer.GetWidth()) / static_cast<float>(m_renderer.GetHeight());
        const Ref<Camera> camera = ChooseCamera(model, m_options, aspect);

        const Sequence* sequence = StartSequence(subject.actor);
        const int frames = static_cast<int>(m_options.GetNumber("frames", 1.0f));
        // A strip covers the whole sequence unless --time shortens or extends it. A single frame
        // without --time shows moment 0.
        const float span =
            m_options.GetNumber("time", frames > 1 && sequence ? sequence->GetDuration() : 0.0f);
        // Each subject starts over, but its frames share the clock, so RunUntil carries on from
        // the frame before.
        m_time = 0.0f;
        for (int frame = 0; frame < frames; ++frame)
        {
            // The end of the span is left out: 4 frames over 2 seconds show 0, 0.5, 1 and 1.5, so
            // a looping sequence doesn't show its first pose twice.
            RunUntil(subject,
                     frames > 1 ? span * static_cast<float>(frame) / static_cast<float>(frames) : span);
            m_renderer.BeginTarget(true);
            m_renderer.DrawScene(*camera, model);
            m_renderer.Present();
            m_tiles.push_back(m_renderer.ReadPixels());
        }
        std::printf("%s: %d triangles\n", model.GetName().c_str(), m_renderer.GetTriangleCount());
    }

    // Tries the text as an id first and then as a name. Without an actor the result is null, which
    // leaves the span at 0 unless --time is given.
    const Sequence* StartSequence(Actor* actor) const
    {
        const std::string name = m_options.GetText("sequence");
        return actor ? actor->Restart(ParseInt(name).value_or(actor->FindSequenceId(name))) : nullptr;
    }

    /// In steps of one frame, as particles need.
    void RunUntil(const Subject& subject, float end)
    {
        // Updates before testing the time, so a frame at moment 0 is posed too. The last step is
        // cut to land exactly on the end: for 0.05 the moments are 0, 0.033 and 0.05.
        for (;; m_time = std::min(m_time + FRAME_TIME, end))
        {
            if (subject.actor)
                subject.actor->Update(m_time);
            subject.model->Update(m_time);
            if (m_time >= end)
                return;
        }
    }

    const Options& m_options;
    Renderer& m_renderer;
    std::vector<Image> m_tiles;
    float m_time = 0.0f;
};

// Expects at least one entry in files, which main has checked.
std::vector<Subject> LoadSubjects(const Options& options)
{
    std::vector<Subject> subjects;
    for (const std::string& file : std::span(options.files).subspan(1))
    {
        const Subject subject = LoadSubject(file);
        // Later models hang below the first and are drawn, hidden and measured with it as one
        // subject. If the first file is not a model, each file keeps its own tile.
        if (options.Has("together") && !subjects.empty() && subjects[0].model)
            subjects[0].model->AttachChild(subject.model);
        else
            subjects.push_back(subject);
    }
    return subjects;
}

} // namespace

// Returns 2 for wrong usage, and 1 if there is no renderer, no tile was drawn or the PNG could not
// be written.
int main(int count, char** arguments)
{
    const Options options(count, arguments);
    if (options.files.size() < 2)
    {
        std::fputs(USAGE, stderr);
        return 2;
    }
    // Only the first two components matter here. This size is also the tile size, which Sheet
    // reads back from the renderer.
    Window window({.size = options.GetVector("size", {400, 400, 0}),
                   .display = Display::Offscreen,
                   .alwaysSmoothEdges = true});
    const std::unique_ptr<Renderer> renderer = Renderer::Create(window, RendererKind::OpenGL);
    if (!renderer)
        return 1;
    renderer->SetBackgroundColor(options.GetVector("background", {0.55f, 0.75f, 0.9f}));

    Sheet sheet(options, *renderer);
    for (const Subject& subject : LoadSubjects(options))
        sheet.Add(subject);
    // The emptiness test comes first, so when nothing could be drawn an existing output file is
    // left alone.
    return !sheet.IsEmpty() && WriteFile(options.files[0], EncodePng(sheet.Compose())) ? 0 : 1;
}
