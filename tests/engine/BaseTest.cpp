/*
 * Tests the engine's groundwork, from rotations, number parsing and media paths to input, images,
 * frame pacing and memory. Each test stands alone, but some change state that belongs to the whole
 * process, such as the media root or the virtual clock, and set it themselves before relying on
 * it. The memory tests run their bodies in a child process, which answers through its exit code
 * and a line on standard error.
 */
#include "engine/Scenery.h"
#include "engine/app/Application.h"
#include "engine/app/System.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Image.h"
#include "engine/base/Text.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine
{
namespace
{

TEST(Math, PositiveYawTurnsACharacterToItsRight)
{
    // Facing +Z with +Y up, a character has -X on its right.
    EXPECT_THAT(RotationY(HALF_PI) * UNIT_Z, IsAt(-UNIT_X));
    EXPECT_THAT(RotationAbout(UNIT_Y, HALF_PI) * UNIT_Z, IsAt(-UNIT_X));
    EXPECT_THAT(RotationX(HALF_PI) * UNIT_Z, IsAt(UNIT_Y));
    // A zero vector has no direction and a zero matrix no inverse: the first gives ZERO back, the
    // second gives nothing.
    EXPECT_EQ(Normalize(ZERO), ZERO);
    EXPECT_FALSE(Inverse(Mat3(0.0f)));
}

TEST(Text, ANumberInAnyBaseIsReadAsPercentIReadsIt)
{
    struct Case
    {
        const char* text;
        std::optional<int> number;
    };
    // A leading 0 means octal: 017 is 8 + 7 = 15, while 08 stops before the 8, which is no octal
    // digit, and gives 0. 0x100000000 is 2 to the power of 32 and does not fit.
    for (const Case& c :
         {Case{"42", 42}, Case{" -42", -42}, Case{"+7x", 7}, Case{"0x1F", 31}, Case{"-0X10", -16},
          Case{"017", 15}, Case{"08", 0}, Case{"0", 0}, Case{"0x", 0}, Case{"0xg", 0}, Case{"", std::nullopt},
          Case{"x1", std::nullopt}, Case{"--1", std::nullopt}, Case{"0x100000000", std::nullopt}})
    {
        EXPECT_EQ(ParseIntAnyBase(c.text), c.number) << c.text;
        int scanned = 0;
        // sscanf is asked only where a number is expected: it stores nothing for text without one,
        // and its result is undefined for a value too large for int.
        if (c.number)
        {
            EXPECT_EQ(std::sscanf(c.text, "%i", &scanned), 1) << c.text;
            EXPECT_EQ(scanned, *c.number) << c.text;
        }
    }
    EXPECT_EQ(ParseInt("0x1F"), 0) << "decimal reading stays decimal";
    EXPECT_EQ(ParseInt("017"), 17);
}

TEST(MediaPaths, IgnoreCaseAndSlashAndStayInsideTheRoot)
{
    const std::string root = GetScratchPath("varnel-media-paths");
    ASSERT_TRUE(WriteFile(root + "/HUD/Button.NIF", "picture"));
    ASSERT_TRUE(SetMediaRoot(root));

    for (const char* name : {"hud\\button.nif", "/HUD/Button.NIF", "UI/../Hud/BUTTON.nif"})
        EXPECT_TRUE(FileExists(JoinMediaPath(name).value())) << name;
    for (const char* name : {"../secret", "HUD\\..\\..\\secret", "/../secret"})
        EXPECT_FALSE(JoinMediaPath(name)) << name;
    // Relative names start from the folder of the given file: one step up from Dog is the root
    // itself, two steps leave it.
    EXPECT_TRUE(JoinSiblingPath(GetMediaRoot() + "Dog/Character.kfm", "../Shared/run.kf"));
    EXPECT_FALSE(JoinSiblingPath(GetMediaRoot() + "Dog/Character.kfm", "../../run.kf"));
    std::filesystem::remove_all(root);
}

TEST(InputDevices, AClickShorterThanAFrameIsNotLost)
{
    Mouse mouse;
    // Press and release both come before the first BeginFrame, yet the button must show as down
    // for exactly one frame.
    mouse.FeedButton(MouseButton::Left, true);
    mouse.FeedButton(MouseButton::Left, false);

    std::vector<bool> frames;
    for (int frame = 0; frame < 3; ++frame)
    {
        mouse.BeginFrame();
        frames.push_back(mouse.IsDown(MouseButton::Left));
    }
    EXPECT_THAT(frames, testing::ElementsAre(true, false, false));
}

TEST(Image, AHalfSizedImageAveragesTheFourPixelsOfEachOfItsOwn)
{
    // Halving 5 by 3 gives 2 by 1, so the fifth column and the third row drop out, and with them
    // the pixel of zeros. The first result mixes three 10s and one 50: 80 / 4 = 20.
    Image image = Image::Filled(5, 3, {10, 20, 30, 40});
    image.At(1, 1) = {50, 60, 70, 80};
    image.At(4, 2) = {0, 0, 0, 0};
    const Image half = HalveImage(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0), (Rgba{20, 30, 40, 50}));
    EXPECT_EQ(half.At(1, 0), (Rgba{10, 20, 30, 40}));

    // A side of one pixel stays one: 2 by 1 becomes 1 by 1 with (20 + 10) / 2 = 15, and halving
    // that again changes nothing.
    const Image line = HalveImage(HalveImage(half));
    EXPECT_EQ(line.width, 1);
    EXPECT_EQ(line.height, 1);
    EXPECT_EQ(line.At(0, 0), (Rgba{15, 25, 35, 45}));
}

TEST(Window, FitsThePictureBetweenBars)
{
    // The height sets the scale: 1080 / 768 = 1.40625, so 1024 becomes 1440 and (1920 - 1440) / 2
    // = 240 is left on each side. In 1280 by 1024 the width sets it: the picture is 960 high, with
    // 32 above.
    const PixelRect wide = FitPicture({1024, 768}, {1920, 1080});
    EXPECT_EQ(wide.corner, Point(240, 0));
    EXPECT_EQ(wide.size, Point(1440, 1080));
    EXPECT_EQ(FitPicture({1024, 768}, {1280, 1024}).corner, Point(0, 32));
}

TEST(Window, LosingTheFocusLetsGoOfTheButtonsAndKeys)
{
    Window window({.display = Display::Offscreen});
    ASSERT_TRUE(window.Open(false));
    const auto deliver = [&window](std::vector<SDL_Event> events)
    {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        window.PumpEvents();
        window.BeginInputFrame();
    };
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_SPACE}}};
    deliver({press, key});
    EXPECT_TRUE(window.GetMouse().IsDown(MouseButton::Left));
    EXPECT_TRUE(window.GetKeyboard().IsDown(Key::Space));

    // No release is sent; the loss of focus alone must let go of both.
    deliver({SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_FALSE(window.GetMouse().IsDown(MouseButton::Left));
    EXPECT_FALSE(window.GetKeyboard().IsDown(Key::Space));
    window.Close();
}

/// Waits, after each frame, for the next refresh of a display.
class SyncedApplication : public Application
{
public:
    explicit SyncedApplication(double refreshRate)
        : Application({.display = Display::None}), m_refreshRate(refreshRate)
    {
    }
    bool Initialize() override { return OpenRenderer(RendererKind::OpenGL); }

private:
    void RenderFrame() override
    {
        // Allows 4 ms for drawing, then waits for the next whole refresh: at 60 Hz and 0.1 s,
        // 0.104 * 60 = 6.24 rounds up to 7, which is 0.1167 s.
        SleepUntil(std::ceil((GetRealTime() + 0.004) * m_refreshRate) / m_refreshRate);
    }

    double m_refreshRate = 0.0;
};

TEST(Application, RunsThirtyFramesASecondWhateverTheRefreshRate)
{
    for (const double refreshRate : {50.0, 59.94, 60.0, 75.0, 144.0})
    {
        // Each rate starts again at 0, so that the loop below covers ten seconds, in which 30
        // frames a second come to 300.
        UseVirtualClock(0);
        SyncedApplication application(refreshRate);
        ASSERT_TRUE(application.Initialize());
        while (GetRealTime() < 10.0)
            application.Step();
        EXPECT_NEAR(application.GetFrameCount(), 300, 1) << refreshRate << " Hz";
    }
}

TEST(SingleInstance, ASecondCopyKnocksAtTheFirst)
{
    // The process id keeps test runs at the same time from taking each other for the first copy.
    const std::string name = "varnel-test-" + std::to_string(getpid());
    SingleInstance first(name);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_FALSE(first.TakeKnock());
    // The second copy lives only for this line; making it is what leaves the knock.
    EXPECT_FALSE(SingleInstance(name).IsFirst());
    EXPECT_TRUE(first.TakeKnock());
}

TEST(Memory, APictureFreedAfterALargerOneGoesBackToTheSystem)
{
    // In a program of its own: the blocks that earlier tests freed would serve the picture from the heap.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // hblkhd counts the bytes that malloc has mapped outside the heap. A picture of 1 MiB must
    // raise it by that much and let it fall again once freed. The printed line is matched too, so
    // a failure shows which half went wrong.
    EXPECT_EXIT(
        {
            constexpr std::size_t MIB = 1024 * 1024;
            // Tells the compiler that the block is used, so that it is neither taken nor freed away.
            const auto keep = [](const std::uint8_t* block) { asm volatile("" : : "r"(block) : "memory"); };
            ReturnLargeBlocksWhenFreed();
            // The first large block freed would raise the C library's own limit to its size.
            auto spLarge = std::make_unique<std::uint8_t[]>(16 * MIB);
            keep(spLarge.get());
            spLarge.reset();

            const std::size_t mappedBefore = mallinfo2().hblkhd;
            auto spPicture = std::make_unique<std::uint8_t[]>(MIB);
            keep(spPicture.get());
            const bool mapped = mallinfo2().hblkhd >= mappedBefore + MIB;
            spPicture.reset();
            const bool returned = mallinfo2().hblkhd < mappedBefore + MIB;
            std::fprintf(stderr, "picture mapped %d, returned %d\n", mapped, returned);
            std::exit(mapped && returned ? 0 : 1);
        },
        testing::ExitedWithCode(0), "picture mapped 1, returned 1");
}

TEST(Memory, AFrameOfSmallBlocksFreedStaysInTheHeapForTheNext)
{
    // In a program of its own, on a heap that no earlier test has shaped.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // arena counts the bytes of the heap itself. By default glibc gives back free space at the
    // heap's top once it passes a limit, and the next frame would have to fetch its 2 MiB again,
    // so clearing the frame must not shrink arena.
    EXPECT_EXIT(
        {
            // What a drawn frame takes and frees again: many blocks under the large size, 2 MiB in all.
            constexpr std::size_t BLOCK = 64 * 1024;
            constexpr std::size_t BLOCKS = 32;
            ReturnLargeBlocksWhenFreed();
            std::vector<std::unique_ptr<std::uint8_t[]>> frame;
            for (std::size_t block = 0; block < BLOCKS; ++block)
                frame.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(BLOCK));
            const std::size_t heldDuring = mallinfo2().arena;
            frame.clear();
            const bool kept = mallinfo2().arena >= heldDuring;
            std::fprintf(stderr, "heap kept %d\n", kept);
            std::exit(kept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "heap kept 1");
}

TEST(Memory, PagesThatALoadingThreadFreedGoBackToTheSystem)
{
    // In a program of its own, whose resident pages no other test has touched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The thread builds 128 * 128 KiB = 16 MiB and frees it on return, while the block in
    // spLivesOn stays. The first reading comes after the join, so the drop measured is what
    // ReturnFreedMemory gave back and not the freeing itself.
    EXPECT_EXIT(
        {
            constexpr std::size_t MIB = 1024 * 1024;
            // What a graphics driver builds on a loading thread and frees again: blocks under the large size,
            // below one that lives on, so that the thread's heap cannot shrink from its top.
            constexpr std::size_t BLOCK = 128 * 1024;
            constexpr std::size_t BLOCKS = 128;
            const auto residentMiB = []
            {
                long pages = 0;
                long resident = 0;
                std::FILE* file = std::fopen("/proc/self/statm", "r");
                const bool read = file && std::fscanf(file, "%ld %ld", &pages, &resident) == 2;
                if (file)
                    std::fclose(file);
                // statm counts in pages. If it cannot be read, both readings are 0 and the test
                // fails instead of passing by accident.
                return read ? static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / MIB : 0.0;
            };
            ReturnLargeBlocksWhenFreed();
            std::unique_ptr<std::uint8_t[]> spLivesOn;
            std::thread(
                [&]
                {
                    std::vector<std::unique_ptr<std::uint8_t[]>> built;
                    // make_unique clears each block, which touches its pages and so makes them
                    // resident.
                    for (std::size_t block = 0; block < BLOCKS; ++block)
                        built.push_back(std::make_unique<std::uint8_t[]>(BLOCK));
                    spLivesOn = std::make_unique<std::uint8_t[]>(BLOCK);
                })
                .join();
            const double before = residentMiB();
            ReturnFreedMemory();
            const double returned = before - residentMiB();
            std::fprintf(stderr, "returned at least 12 MiB: %d\n", returned >= 12.0);
            std::exit(returned >= 12.0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "returned at least 12 MiB: 1");
}

} // namespace
} // namespace engine
