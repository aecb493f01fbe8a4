/*
 * Runs Lua scripts as movies on two renderers and checks what they draw, what they exchange with
 * the game and how they fail, then tries damaged fonts. Each movie test writes its script to the
 * same file in a scratch media folder and has the manager load it. Scripts place things in stage
 * units, two to a window pixel, so stage (100, 100) is read at pixel (50, 50). Reports gather in a
 * static list, which the handler can reach without capturing the fixture.
 */
#include "engine/movie/MovieManager.h"
#include "engine/movie/OutlineFont.h"

#include "engine/Scenery.h"
#include "engine/app/Window.h"
#include "engine/base/Files.h"
#include "engine/base/Report.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace engine
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// A window half the size of the stage, and a media folder for the test's scripts.
class MovieTest : public testing::TestWithParam<RendererKind>
{
protected:
    void SetUp() override
    {
        // This also makes the folder, which copy_file needs to exist. The media root must be set
        // before the font config is loaded by its relative name.
        WriteFile(m_folder + "/fonts.txt", std::string_view("[English]\ntext = face.ttf # the only one\n"));
        std::filesystem::copy_file("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                   m_folder + "/face.ttf", std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(SetMediaRoot(m_folder));
        ASSERT_TRUE(m_manager.LoadFontConfig("fonts.txt") && m_manager.SelectFontConfig("English"));
        s_reports.clear();
        SetReportHandler([](const std::string& message) { s_reports.push_back(message); });
    }

    void TearDown() override
    {
        SetReportHandler(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    Ref<Movie> Play(std::string_view script, bool asTexture = false)
    {
        WriteFile(m_folder + "/UI/Test.swf", script);
        const Ref<Movie> movie =
            asTexture ? m_manager.CreateTextureMovie("UI/Test.swf") : m_manager.CreateMovie("UI/Test.swf");
        // A script that fails to load gives no movie, which one test expects.
        if (movie)
            movie->SetViewport(m_renderer->GetWidth(), m_renderer->GetHeight());
        return movie;
    }

    Image Draw(Movie& movie)
    {
        m_renderer->SetBackgroundColor({0.0f, 0.0f, 1.0f});
        m_renderer->BeginTarget(true);
        movie.Draw(*m_renderer);
        m_renderer->Present();
        return m_renderer->ReadPixels();
    }

    static inline std::vector<std::string> s_reports;
    const std::string m_folder = GetScratchPath("varnel-movie-test");
    // The renderer is built from the window and the manager from the renderer, so these members
    // must keep their order; they are destroyed in reverse.
    Window m_window{{.size = {512, 384}, .display = Display::Offscreen}};
    std::unique_ptr<Renderer> m_renderer = Renderer::Create(m_window, GetParam());
    MovieManager m_manager{*m_renderer, true};
};

constexpr std::string_view SWATCH = R"(
    local swatch = Canvas.new(200, 200):paint(0xFF0000)
    function _root.repaint() swatch:paint(0x00FF00) end
    function stage.on_draw()
        stage.place(swatch, 100, 100)
        stage.place(swatch, 500, 100, 0.5)
        local letter = Canvas.new(300, 300):text("I", 150, 150, { size = 300, align = "center" }):fill(0xFFFFFF)
        stage.place(letter, 800, 500)
    end)";

TEST_P(MovieTest, BlendsItsCanvasesOverTheScene)
{
    const Ref<Movie> movie = Play(SWATCH);
    const Image first = Draw(*movie);
    EXPECT_THAT(first.At(50, 50), ElementsAre(255, 0, 0, testing::_));
    // Half red over the blue background leaves about 255 / 2 in both channels.
    EXPECT_NEAR(first.At(250, 50)[0], 128, 2);
    EXPECT_NEAR(first.At(250, 50)[2], 128, 2);
    // A canvas is placed by its centre: the letter in the middle of its own appears at stage (800,
    // 500), which is pixel (400, 250). Thirty pixels to the left is already outside its stem.
    EXPECT_THAT(first.At(400, 250), ElementsAre(255, 255, 255, testing::_));
    EXPECT_THAT(first.At(370, 250), ElementsAre(0, 0, 255, testing::_));

    // The canvas has been drawn once by now, so the next Draw must pick up its new paint.
    movie->Invoke("_root.repaint");
    EXPECT_THAT(Draw(*movie).At(50, 50), ElementsAre(0, 255, 0, testing::_));
    movie->SetVariable("_root._visible", false);
    EXPECT_THAT(Draw(*movie).At(50, 50), ElementsAre(0, 0, 255, testing::_));

    const Ref<Movie> onTexture = Play(SWATCH, true);
    onTexture->DrawToTexture();
    EXPECT_THAT(onTexture->GetTexture()->GetImage().At(100, 100), ElementsAre(0, 0, 255, 255))
        << "blue first";
}

TEST_P(MovieTest, TradesVariablesAndCommandsWithTheGame)
{
    const Ref<Movie> movie = Play(R"(
        _root.volume = 3
        command("Early", "at load")
        function _root.add(a, b) _root.sum = a + b end
        function stage.on_frame(seconds, input)
            _root.panel = _root.panel or {}
            if input then
                command("CLICK", ("%d %d %s"):format(input.x, input.y, input.keys[1]))
                _root.seen = _root.answer .. seconds
            end
        end)");
    std::vector<std::string> heard;
    const auto listen = [&](const std::string&, const std::string& argument)
    {
        heard.push_back(argument);
        movie->SetVariable("_root.answer", "after ");
    };
    // The script sent this command at load, before it had a handler, so it must have waited for
    // one.
    movie->SetCommandHandler("Early", listen);
    // The script spells this name in capitals. The handler runs inside the script's call to
    // command, so the answer it sets is there for the script's next line.
    movie->SetCommandHandler("Click", listen);

    movie->SetVariable("_root.volume", 7, Movie::SetMode::Sticky);
    // The script makes _root.panel only in on_frame. A sticky value waits for that; the plain one
    // set next is lost.
    movie->SetVariable("_root.panel.kept", true, Movie::SetMode::Sticky);
    movie->SetVariable("_root.panel.lost", true);
    movie->SetArray("_root.names", 0, {"Rex", "Bo"});
    // Writes from index 1 on, so Cleo takes Bo's place and Rex stays.
    movie->SetArray("_root.names", 1, {"Cleo"});
    EXPECT_TRUE(movie->Invoke("_root.add", {2, 0.5}));
    EXPECT_FALSE(movie->Invoke("_root.missing"));
    movie->HandleInput({10.0f, 20.0f, false, {"enter"}});
    m_manager.Advance(250);

    EXPECT_THAT(heard, ElementsAre("at load", "20 40 enter"));
    EXPECT_EQ(movie->GetVariable("_root.seen"), "after 0.25");
    EXPECT_EQ(movie->GetVariable("_root.volume"), 7);
    EXPECT_EQ(movie->GetVariable("_root.sum"), 2.5);
    EXPECT_EQ(movie->GetVariable("_root.panel.kept"), true);
    EXPECT_EQ(movie->GetVariable("_root.panel.lost"), std::nullopt);
    EXPECT_THAT(movie->GetArray("_root.names"), ElementsAre("Rex", "Cleo"));
    EXPECT_THAT(s_reports, testing::IsEmpty());
}

TEST_P(MovieTest, SurvivesBeingRemovedByItsOwnCommand)
{
    // The plain pointer owns nothing, so once Play's reference is gone the test no longer keeps
    // the movie alive. The command removes it from within on_frame, and the script still has a
    // statement to run after that.
    Movie* movie = Play("function stage.on_frame() command('Close') _root.after = 1 end");
    movie->SetCommandHandler("Close", [&](const auto&, const auto&) { m_manager.RemoveMovie(movie); });
    m_manager.Advance(33);
    EXPECT_TRUE(m_manager.GetMovies().empty());
}

TEST_P(MovieTest, ReportsAScriptThatIsBrokenOrHostile)
{
    // Each script fails while loading, and exactly one report must name the file and the
    // complaint. The loop around pcall shows that a script cannot catch the time limit and carry
    // on.
    const std::pair<std::string_view, const char*> cases[] = {
        {"this is not Lua", "Test.swf:1"},
        {"\x1BLuaT", "binary chunk"},
        {"\x78\x9C truncated", "cannot read"},
        {"io.open('x')", "global 'io'"},
        {"load('return 1')", "global 'load'"},
        {"import('../../../etc/passwd')", "cannot read"},
        {"while true do pcall(function() while true do end end) end", "too long"},
        {"local s = 'x' while true do s = s .. s end", "memory"},
        {"t = {} while true do t[#t + 1] = Canvas.new(4096, 4096) end", "too many canvases"},
        {"Canvas.new(9, 9):circle(0 / 0, 1, 1)", "out of range"},
        {"Canvas.new(9, 9):path('M 1')", "malformed path"},
        {"Canvas.new(9, 9):restore()", "canvas:"},
    };
    for (const auto& [script, complaint] : cases)
    {
        s_reports.clear();
        EXPECT_FALSE(Play(script)) << script;
        EXPECT_THAT(s_reports, ElementsAre(testing::AllOf(HasSubstr("UI/Test.swf"), HasSubstr(complaint))));
    }

    s_reports.clear();
    const Ref<Movie> movie = Play("n = 0 function stage.on_frame() n = n + 1 error('oops') end");
    // The error does not stop later frames, so n reaches 2, but the repeated complaint is reported
    // once.
    m_manager.Advance(33);
    m_manager.Advance(66);
    EXPECT_EQ(movie->GetVariable("n"), 2);
    EXPECT_THAT(s_reports, ElementsAre(HasSubstr("oops")));
}

// Each test of the fixture runs once for either renderer, which GetParam hands to
// Renderer::Create.
INSTANTIATE_TEST_SUITE_P(Renderers, MovieTest, testing::Values(RendererKind::OpenGL, RendererKind::OpenGLES));

/// FreeType forgives a font much, so the loader checks the tables' places and checksums first.
TEST(OutlineFont, RefusesAFontThatIsCutShortOrChanged)
{
    for (const char* name : {"LeagueSpartan-Black.otf", "Quicksand-Bold.ttf"})
    {
        SCOPED_TRACE(name);
        const Bytes font = ReadFile(std::string("../MediaDemo/Win32/UI/Localization/") + name).value();
        ASSERT_TRUE(OutlineFont::Load(font));
        // Each place serves twice: one bit is flipped there, and then the font is cut off at that
        // point.
        for (const std::size_t at : {font.size() / 4, font.size() / 2, font.size() - 3})
        {
            Bytes changed = font;
            changed[at] ^= 0x04;
            EXPECT_FALSE(OutlineFont::Load(changed)) << at;
            EXPECT_FALSE(OutlineFont::Load(std::span(font).first(at))) << at;
        }
    }
}

} // namespace
} // namespace engine
