// Hands whatever bytes libFuzzer invents to a loader, and uses what loads as the game would.
#include "engine/animation/Actor.h"
#include "engine/app/Window.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Report.h"
#include "engine/collision/PickIndex.h"
#include "engine/movie/MovieManager.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ModelFile.h"

#include <unistd.h>

using namespace engine;

using Input = std::span<const std::uint8_t>;

void FuzzModel(Input input)
{
    const auto actor = MakeRef<Actor>(ActorFile());
    actor->SetModel(DecodeModel(input, "fuzzed"));
    actor->AddSequence(0, DecodeSequence(input, "fuzzed"));
    actor->SetTarget(0);
    for (const float time : {0.0f, 0.5f, 3.0f})
        actor->Update(time);
    if (!actor->GetModel())
        return;

    const Ref<Node> model = Clone(*actor->GetModel());
    for (const float time : {0.0f, 0.5f, 3.0f})
        model->Update(time);
    VisibleSet visible;
    Culler().Cull(Camera(), *model, visible);
    PickIndex(*model).Pick({0.0f, 1000.0f, 0.0f}, -UNIT_Y);
}

void FuzzBank(Input input)
{
    for (const Bytes& sound : DecodeBank(input).value_or(SoundBank()).sounds)
    {
        if (MeasureSound(sound))
            DecodeSound(sound);
    }
}

void FuzzFont(Input input)
{
    if (const Ref<Font> font = DecodeFont(input, "fuzzed"))
    {
        font->MeasureLine("Fetch! \x92");
        font->GetTextureRect(font->GetGlyph('F'));
    }
}

/// Movies are files, and may ask for the widgets and fonts beside them: this runs in the media folder.
void FuzzMovie(Input input)
{
    static Window window({.display = Display::None});
    static const std::unique_ptr<Renderer> renderer = Renderer::Create(window, RendererKind::OpenGL);
    static const std::string name = "UI/fuzzed" + std::to_string(getpid()) + ".swf";
    SetMediaRoot(".");
    WriteFile(name, input);

    const auto manager = MakeRef<MovieManager>(*renderer, false);
    manager->LoadFontConfig("UI/Localization/fontconfig.txt");
    manager->SelectFontConfig("English");
    if (const Ref<Movie> movie = manager->CreateMovie(name))
    {
        movie->Invoke("_root.GFxLoadCompleted");
        movie->HandleInput({512.0f, 384.0f, true, {"a"}});
        manager->Advance(100);
        movie->Draw(*renderer);
    }
    unlink(name.c_str());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetReportHandler([](const std::string&) {});
    FUZZED_LOADER({data, size});
    return 0;
}
