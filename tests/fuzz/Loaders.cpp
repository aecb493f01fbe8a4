// Hands whatever bytes libFuzzer invents to a loader, and uses what loads as the game would.
#include "engine/animation/Actor.h"
#include "engine/animation/SequenceData.h"
#include "engine/app/Window.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Report.h"
#include "engine/collision/PickIndex.h"
#include "engine/movie/MovieManager.h"
#include "engine/movie/OutlineFont.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ModelFile.h"

#include <cairo.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include <map>

using namespace engine;

using Input = std::span<const std::uint8_t>;

// The same bytes are tried as a model and as a clip, and the actor is updated with whatever came
// of both.
void FuzzModel(Input input)
{
    const auto actor = MakeRef<Actor>(ActorFile());
    actor->SetModel(DecodeModel(input, "fuzzed"));
    actor->AddSequence(0, DecodeSequence(input, "fuzzed"));
    actor->SetTarget(0);
    for (const float time : {0.0f, 0.5f, 3.0f})
        actor->Update(time);
    // The actor has been updated even without a model; the steps below need one.
    if (!actor->GetModel())
        return;

    // The copy is updated by itself, not through the actor, and is then culled and picked like a
    // model in a scene.
    const Ref<Node> model = Clone(*actor->GetModel());
    for (const float time : {0.0f, 0.5f, 3.0f})
        model->Update(time);
    VisibleSet visible;
    Culler().Cull(Camera(), *model, visible);
    // The ray starts high above the origin and points straight down.
    PickIndex(*model).Pick({0.0f, 1000.0f, 0.0f}, -UNIT_Y);
}

void FuzzBank(Input input)
{
    // Bytes that are no bank give an empty one, so the loop does nothing. value_or returns the
    // bank by value, and the loop keeps that temporary alive while it walks the sounds.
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
        // The byte 0x92 alone is not valid UTF-8, so measuring also meets a malformed character.
        font->MeasureLine("Fetch! \x92");
        font->GetTextureRect(font->GetGlyph('F'));
    }
}

// Needs at least four bytes, which the callers check. The first byte is widened before its shift,
// because 0x80 or more shifted by 24 does not fit a signed int; the others stay below 2^24. The
// bytes 00 00 01 02 give 258.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

void WriteBigEndian(std::span<std::uint8_t> bytes, std::uint32_t word)
{
    // The shifts are 24, 16, 8 and 0, so the highest byte comes first: 0x01020304 is stored as 01
    // 02 03 04.
    for (int index = 0; index < 4; ++index)
        bytes[index] = static_cast<std::uint8_t>(word >> (24 - 8 * index));
}

/// Gives a PNG file's chunks the checksums of what they now hold, so that the decoder behind them is fuzzed
/// too.
void MendPngChecksums(std::span<std::uint8_t> file)
{
    constexpr std::size_t SIGNATURE_SIZE = 8;
    // What a chunk holds besides its data: four bytes each of length, type and checksum.
    constexpr std::size_t FRAME_SIZE = 12;
    // The size is tested first, so that bytes 1 to 3 exist. Other bytes stay as they are and still
    // reach the decoder.
    if (file.size() < SIGNATURE_SIZE || file[1] != 'P' || file[2] != 'N' || file[3] != 'G')
        return;
    // At the start of each round the span begins at a chunk's length field.
    for (file = file.subspan(SIGNATURE_SIZE); file.size() >= FRAME_SIZE;)
    {
        const std::uint32_t length = ReadBigEndian(file);
        // The loop's condition keeps the subtraction from wrapping. A chunk that claims more than
        // is left ends the work, with the chunks before it already mended.
        if (length > file.size() - FRAME_SIZE)
            return;
        // The checksum covers type and data but not the length. For a chunk of 13 bytes it is
        // taken over 17 bytes from offset 4 and stored at 21, and the next chunk begins at 25.
        WriteBigEndian(file.subspan(8 + length), crc32(0, &file[4], 4 + length));
        file = file.subspan(FRAME_SIZE + length);
    }
}

void FuzzPicture(Input input)
{
    // libFuzzer's bytes must not be changed, so the mending works on a copy.
    Bytes file(input.begin(), input.end());
    MendPngChecksums(file);
    if (std::optional<Image> picture = DecodePicture(file, "fuzzed"))
        MakeRef<Texture>(std::move(*picture));
}

/// What an actor file names is read from the media folder once, as the game's loader reads it, and kept.
template <typename T>
Ref<T> LoadOnce(const std::string& path, Ref<T> (*load)(const std::string&))
{
    constexpr std::size_t MOST_KEPT = 64;
    static std::map<std::string, Ref<T>> kept;
    // The test comes before the insertion, so the map can reach 65 entries before the next call
    // empties it. Callers hold references of their own, which keep their objects alive.
    if (kept.size() > MOST_KEPT)
        kept.clear();
    // A new entry starts as null. A path without a file stays null in the map, so the disk is not
    // asked again until the map is emptied.
    const auto [entry, isNew] = kept.try_emplace(path);
    if (isNew && FileExists(path))
        entry->second = load(path);
    return entry->second;
}

/// Actor files name their model and clips beside them: this runs in the media folder, as if in a dog's.
void FuzzActor(Input input)
{
    SetMediaRoot(".");
    const std::optional<ActorFile> file = DecodeActorFile(input, "Husky/fuzzed.kfm");
    if (!file)
        return;
    const auto actor = MakeRef<Actor>(*file);
    // The actor gets a copy, because the kept model is shared with later inputs.
    if (const Ref<Node> model = LoadOnce(file->modelPath, LoadModel))
        actor->SetModel(Clone(*model));
    for (const ActorFile::Entry& entry : file->sequences)
        actor->AddSequence(entry.id, LoadOnce(entry.path, LoadSequence));
    // All clips are added before the first is played; one that was not found was added as null.
    for (const ActorFile::Entry& entry : file->sequences)
    {
        actor->SetTarget(entry.id);
        actor->Update(0.5f);
    }
}

// Sums big-endian words modulo 2^32, with a short last word filled up with zeros: 00 00 00 01 02
// gives 1 + 0x02000000 = 0x02000001.
std::uint32_t AddWords(std::span<const std::uint8_t> bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4)
    {
        std::array<std::uint8_t, 4> word{};
        std::copy_n(&bytes[at], std::min<std::size_t>(4, bytes.size() - at), word.begin());
        sum += ReadBigEndian(word);
    }
    return sum;
}

/// Gives a font's tables and the file the checksums of what they now hold, so that FreeType is fuzzed too.
void MendFontChecksums(std::span<std::uint8_t> file)
{
    constexpr std::size_t DIRECTORY = 12;
    // A table's record: tag, checksum, offset and length, four bytes each.
    constexpr std::size_t RECORD_SIZE = 16;
    if (file.size() < DIRECTORY)
        return;
    const std::size_t tableCount = static_cast<std::size_t>(file[4]) << 8 | file[5];
    if (file.size() < DIRECTORY + tableCount * RECORD_SIZE)
        return;
    std::optional<std::size_t> adjustment;
    for (std::size_t record = DIRECTORY; record < DIRECTORY + tableCount * RECORD_SIZE; record += RECORD_SIZE)
    {
        const std::uint32_t offset = ReadBigEndian(file.subspan(record + 8));
        const std::uint32_t length = ReadBigEndian(file.subspan(record + 12));
        // The offset is tested first, so that the subtraction cannot wrap. A table that reaches
        // past the end stops the mending altogether, and the checksum of the file is not written.
        if (offset > file.size() || length > file.size() - offset)
            return;
        if (std::memcmp(&file[record], "head", 4) == 0 && length >= 12)
        {
            adjustment = offset + 8;
            // This field lies inside both the table's sum and the file's, so it must be zero while
            // they are taken. The length test above makes sure that the table holds it.
            WriteBigEndian(file.subspan(*adjustment), 0);
        }
        WriteBigEndian(file.subspan(record + 4), AddWords(file.subspan(offset, length)));
    }
    // This has to come last, since the sum includes the table checksums written in the loop. The
    // subtraction wraps in 32 bits on purpose: with the field filled in, the words of a file whose
    // head table starts on a multiple of four add up to the constant.
    if (adjustment)
        WriteBigEndian(file.subspan(*adjustment), 0xB1B0AFBA - AddWords(file));
}

void FuzzOutline(Input input)
{
    constexpr int SIDE = 64;
    Bytes file(input.begin(), input.end());
    MendFontChecksums(file);
    const std::shared_ptr<const OutlineFont> font = OutlineFont::Load(file);
    if (!font)
        return;
    // A valid two-byte character followed by a stray byte.
    font->Measure("Fetch! \xc3\xa9\x92", 20.0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIDE, SIDE);
    cairo_t* context = cairo_create(surface);
    font->AddPath(context, "Woof \xe2\x80\x94 Arf", 2.0, 40.0, 30.0);
    cairo_fill(context);
    // The context holds its own reference to the surface, so both have to be destroyed.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

/// Movies are files, and may ask for the widgets and fonts beside them: this runs in the media folder.
void FuzzMovie(Input input)
{
    // Window and renderer are made once and serve every input. The renderer is built on the
    // window, so the window comes first and is destroyed last.
    static Window window({.display = Display::None});
    static const std::unique_ptr<Renderer> renderer = Renderer::Create(window, RendererKind::OpenGL);
    static const std::string name = "UI/fuzzed" + std::to_string(getpid()) + ".swf";
    SetMediaRoot(".");
    WriteFile(name, input);

    // A new manager for each input, so that fonts and movies do not carry over from the last one.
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
    // Reached whether or not a movie was made; an early return above would leave the file in the
    // media folder.
    unlink(name.c_str());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetReportHandler([](const std::string&) {});
    // A macro that has to be defined when this is compiled, as the name of one of the functions
    // above; each program so fuzzes one loader. The braces make the Input from pointer and size.
    FUZZED_LOADER({data, size});
    return 0;
}
