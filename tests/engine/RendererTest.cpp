/*
 * Draws small scenes into an offscreen window of 100 by 100 pixels and checks single pixels,
 * triangle counts and what stays in memory, with each of two kinds of renderer. The fixture holds
 * window, renderer, scene and camera; a test fills the scene, and Draw updates it, draws it and
 * reads the picture back. A world point (x, y, 0) lies near pixel (50 + x, 50 - y), so expected
 * places can be worked out by hand. Tests that prepare things or draw screen quads go round Draw
 * and call BeginTarget themselves.
 */
#include "engine/render/Renderer.h"
#include "engine/Scenery.h"
#include "engine/app/Window.h"
#include "engine/render/Font.h"
#include "engine/render/GlDevice.h"
#include "engine/scene/Light.h"
#include "engine/scene/ParticleSystem.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace engine
{
namespace
{

// Alpha is not compared. The slack of 3 a channel allows for rounding: 99 or 101 passes for 100.
MATCHER_P3(IsColor, red, green, blue, "")
{
    return std::abs(arg[0] - red) <= 3 && std::abs(arg[1] - green) <= 3 && std::abs(arg[2] - blue) <= 3;
}

Ref<Texture> MakeSolid(Rgba color)
{
    return MakeRef<Texture>(Image::Filled(2, 2, color));
}

/// A picture of 100 by 100 pixels, in which a unit of the plane z = 0 is a pixel.
class RendererTest : public testing::TestWithParam<RendererKind>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_renderer);
        // The frustum is one unit wide at distance 1, hence 100 units wide at distance 100, where
        // the plane z = 0 lies.
        m_camera.SetFrustum({-0.5f, 0.5f, 0.5f, -0.5f});
        m_camera.SetTranslate({0, 0, 100});
        m_camera.LookAt(ZERO);
    }

    Material& AddSquare(float size, const Vec3& place = ZERO)
    {
        const Ref<Mesh> mesh = MakeSquare("square", size, place);
        m_scene->AttachChild(mesh);
        return mesh->GetMaterial();
    }

    // Update comes before DrawScene, so that moves made since the last call are in the picture.
    // Time stays at 0, so nothing is animated between two calls.
    Image Draw()
    {
        m_scene->Update(0.0f);
        m_renderer->BeginTarget(true);
        m_renderer->DrawScene(m_camera, *m_scene);
        m_renderer->Present();
        return m_renderer->ReadPixels();
    }

    // The order matters: the renderer is made from the window, so the window is built first and
    // destroyed last.
    Window m_window{{.size = {100, 100}, .display = Display::Offscreen}};
    std::unique_ptr<Renderer> m_renderer = Renderer::Create(m_window, GetParam());
    Ref<Node> m_scene = MakeRef<Node>();
    Camera m_camera;
};

TEST_P(RendererTest, LightsATexturedMesh)
{
    Image picture = Image::Filled(2, 2, {0, 0, 200, 255});
    picture.At(0, 0) = {200, 0, 0, 255};
    Material& material = AddSquare(80.0f);
    material.baseMap = MakeRef<Texture>(picture);
    // At pixel 20 the texture coordinate is 10.5 / 80 = 0.13, nearer the edge than the first
    // texel's centre at 0.25. Clamping keeps pure red there; wrapping round would mix in blue from
    // the opposite edge.
    material.wrap = TextureWrap::Clamp;
    const auto sun = MakeRef<Light>();
    sun->GetSettings().color = Color(0.5f);
    sun->SetDirection(-UNIT_Z);
    m_scene->AttachChild(sun);
    m_scene->AddLight(sun);

    const Image lit = Draw();
    EXPECT_THAT(lit.At(20, 20), IsColor(100, 0, 0));
    EXPECT_THAT(lit.At(80, 80), IsColor(0, 0, 100));
    sun->SetDirection(UNIT_Z);
    EXPECT_THAT(Draw().At(20, 20), IsColor(0, 0, 0));
}

TEST_P(RendererTest, ASkinFollowsItsBone)
{
    AddSkinnedSquare(*m_scene, 20.0f);
    // Only the bone moves, not the mesh: 30 right and 30 up puts the square's middle at pixel (80,
    // 20) and must leave the old middle black.
    m_scene->FindByName("bone")->SetTranslate({30, 30, 0});
    const Image image = Draw();
    EXPECT_THAT(image.At(80, 20), IsColor(255, 255, 255));
    EXPECT_THAT(image.At(50, 50), IsColor(0, 0, 0));
}

TEST_P(RendererTest, ASkinBlendsItsBonesByWeight)
{
    // The top edge follows the second bone alone; the bottom edge is shared half and half.
    const Ref<Mesh> mesh = AddSkinnedSquare(*m_scene, 20.0f);
    const auto second = MakeRef<Node>("second");
    m_scene->AttachChild(second);
    mesh->SetSkin({{m_scene->FindByName("bone"), second}, {Mat4(1.0f), Mat4(1.0f)}});
    Geometry& geometry = mesh->EditGeometry();
    // Joints index the skin's list, so 1 is the second bone. The first two vertices, the top edge,
    // rise to 10 + 30 = 40, which is row 50 - 40 = 10. The other two rise by half of 30, to -10 +
    // 15 = 5, which is row 45. The rows tested lie 2 inside and 2 outside these.
    geometry.joints = {{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}};
    geometry.weights = {Vec4(1, 0, 0, 0), Vec4(1, 0, 0, 0), Vec4(0.5f, 0.5f, 0, 0), Vec4(0.5f, 0.5f, 0, 0)};
    second->SetTranslate({0, 30, 0});

    // So the square reaches from 5 to 40 above the middle.
    const Image image = Draw();
    EXPECT_THAT(image.At(50, 12), IsColor(255, 255, 255));
    EXPECT_THAT(image.At(50, 43), IsColor(255, 255, 255));
    EXPECT_THAT(image.At(50, 8), IsColor(0, 0, 0));
    EXPECT_THAT(image.At(50, 47), IsColor(0, 0, 0));
}

TEST_P(RendererTest, ASkinIsDrawnAlikeHoweverItsBonesAndSharesStand)
{
    // Each vertex's bones are blended only as far as those with a share go: one bone wholly, a half and a
    // half of it, and the same halves after bones with none must all draw one picture.
    const Ref<Mesh> mesh = AddSkinnedSquare(*m_scene, 40.0f);
    mesh->GetMaterial().diffuse = Color(0.2f, 0.6f, 0.9f);
    mesh->GetMaterial().gloss = 0.5f;
    const auto sun = MakeRef<Light>();
    sun->SetDirection(glm::normalize(Vec3(-1, -1, -2)));
    m_scene->AttachChild(sun);
    m_scene->AddLight(sun);
    SceneObject& bone = *m_scene->FindByName("bone");
    bone.SetTranslate({7, -5, 0});
    bone.SetRotate(RotationAbout(glm::normalize(Vec3(0.3f, 1, 0.2f)), 0.7f));
    const Image rigid = Draw();

    // Without this, two empty pictures would pass as alike.
    EXPECT_THAT(rigid.At(50, 50), testing::Not(IsColor(0, 0, 0)));
    for (const Vec4& weights : {Vec4(0.5f, 0.5f, 0, 0), Vec4(0, 0.5f, 0, 0.5f)})
    {
        // The joints stay as they were and the shares still add up to 1. The pictures are then
        // compared exactly, without the slack of IsColor.
        mesh->EditGeometry().weights.assign(4, weights);
        EXPECT_EQ(Draw().pixels, rigid.pixels) << weights.x << " " << weights.y << " " << weights.z;
    }
}

TEST_P(RendererTest, DrawsALighterLevelWhereAPixelSpansMoreOfTheWorld)
{
    // The lighter level is the lower left half of the square. At 100 a pixel spans a unit, at 200 two.
    const Ref<Mesh> mesh = MakeSquare("square", 80.0f);
    Geometry half = mesh->GetGeometry();
    half.indices.resize(3);
    mesh->AddLevel(half, 2.0f);
    m_scene->AttachChild(mesh);

    Image image = Draw();
    EXPECT_EQ(m_renderer->GetTriangleCount(), 2);
    EXPECT_THAT(image.At(70, 30), IsColor(255, 255, 255));
    // From 200 away the square covers 40 pixels, 30 to 70. Its lower left half reaches pixel (35,
    // 65), and the missing upper right half leaves (65, 35) black.
    m_camera.SetTranslate({0, 0, 200});
    m_camera.LookAt(ZERO);
    image = Draw();
    EXPECT_EQ(m_renderer->GetTriangleCount(), 1);
    EXPECT_THAT(image.At(35, 65), IsColor(255, 255, 255));
    EXPECT_THAT(image.At(65, 35), IsColor(0, 0, 0));
}

TEST_P(RendererTest, ATextureDrawnSmallShowsTheMeanOfItsPixels)
{
    // Squares of four pixels, red and blue, on a square eight times smaller than the texture.
    Image checks = Image::Filled(64, 64, {255, 0, 0, 255});
    for (int y = 0; y < checks.height; ++y)
    {
        for (int x = 0; x < checks.width; ++x)
        {
            if ((x / 4 + y / 4) % 2 == 1)
                checks.At(x, y) = {0, 0, 255, 255};
        }
    }
    AddSquare(8.0f).baseMap = MakeRef<Texture>(checks);
    // Each pixel covers 8 by 8 texels, which is two red and two blue squares: 255 / 2 makes 128. A
    // single texel would give pure red or pure blue.
    EXPECT_THAT(Draw().At(50, 50), IsColor(128, 0, 128));
}

TEST_P(RendererTest, APictureOnceDrawnIsHeldByTheRendererAloneAndAChangingOneByBoth)
{
    const Ref<Texture> picture = MakeSolid({200, 0, 0, 255});
    AddSquare(80.0f).baseMap = picture;
    EXPECT_THAT(Draw().At(50, 50), IsColor(200, 0, 0));
    EXPECT_TRUE(picture->GetImage().pixels.empty());
    EXPECT_EQ(picture->GetWidth(), 2);
    // The texture's own pixels are gone by now, so this picture can only come from the renderer's
    // copy.
    EXPECT_THAT(Draw().At(50, 50), IsColor(200, 0, 0));

    const auto changing = MakeRef<Texture>(2, 2, PixelFormat::Rgba);
    const auto paint = [&](Rgba color)
    {
        const std::array<Rgba, 4> pixels{color, color, color, color};
        changing->Write(pixels.data()->data(), 2 * sizeof(Rgba), {0, 0}, {2, 2});
        m_renderer->BeginTarget(true);
        m_renderer->DrawScreenQuad({{0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
                                   {changing, {1, 1, 1, 1}});
        return m_renderer->ReadPixels().At(50, 50);
    };
    EXPECT_THAT(paint({0, 200, 0, 255}), IsColor(0, 200, 0));
    EXPECT_THAT(paint({0, 0, 200, 255}), IsColor(0, 0, 200));
}

/// A lit model with a mipmapped texture, a skin and a plain square, as a model file might bring them.
Ref<Node> MakeModel()
{
    Image picture = Image::Filled(4, 4, {0, 0, 200, 255});
    picture.At(0, 0) = {200, 0, 0, 255};
    const auto model = MakeRef<Node>("model");
    const Ref<Mesh> textured = MakeSquare("textured", 40.0f, {-20, 20, 0});
    textured->GetMaterial().baseMap = MakeRef<Texture>(picture);
    model->AttachChild(textured);
    AddSkinnedSquare(*model, 30.0f)->GetMaterial().diffuse = Color(0.0f, 0.8f, 0.0f);
    model->AttachChild(MakeSquare("plain", 20.0f, {30, -30, 0}));
    const auto sun = MakeRef<Light>();
    sun->SetDirection(-UNIT_Z);
    model->AttachChild(sun);
    model->AddLight(sun);
    return model;
}

TEST_P(RendererTest, ARehearsalOnAnotherThreadLeavesTheModelToBeDrawnAsIfItHadNotBeen)
{
    m_scene->AttachChild(MakeModel());
    const Image unrehearsed = Draw();

    // A second model of the same make, since drawing the first one has already handed its texture
    // and geometry to the device.
    const Ref<Node> model = MakeModel();
    std::unique_ptr<SideContext> side = m_window.OpenSideContext();
    // The device is made with the side context current, and then the context is released: OpenGL
    // lets a context be current on one thread at a time, and the thread below has to take it.
    ASSERT_TRUE(side && side->MakeCurrent());
    auto rehearsal = std::make_unique<GlDevice>(m_window, GetParam() == RendererKind::OpenGLES, true);
    side->Release();
    std::thread(
        [&]
        {
            ASSERT_TRUE(side->MakeCurrent());
            rehearsal->Rehearse(*model);
            side->Release();
        })
        .join();
    // The rehearsal is destroyed while its own context is current, and before that context goes.
    // Then the window's context has to come back, since Draw works in it.
    side->MakeCurrent();
    rehearsal.reset();
    side.reset();
    m_window.MakeCurrent();

    const Mesh& textured = *model->GetChildren()[0]->AsMesh();
    // The rehearsal must leave no trace: the pixels are still there for the real renderer to take,
    // and nothing points to a copy in the device just destroyed.
    EXPECT_FALSE(textured.GetMaterial().baseMap->GetImage().pixels.empty());
    EXPECT_FALSE(textured.GetMaterial().baseMap->GetSource().deviceCopy);
    EXPECT_FALSE(textured.GetSharedGeometry().deviceCopy);
    m_scene = MakeRef<Node>();
    m_scene->AttachChild(model);
    const Image rehearsed = Draw();
    EXPECT_EQ(rehearsed.pixels, unrehearsed.pixels);
    EXPECT_GT(rehearsed.At(14, 14)[0], 100); // the texture's red corner
    EXPECT_LT(rehearsed.At(14, 14)[2], 50);
}

TEST_P(RendererTest, APreparedMeshIsOnTheDeviceWithoutBeingShown)
{
    const Ref<Texture> picture = MakeSolid({200, 0, 0, 255});
    Material& hidden = AddSquare(80.0f);
    hidden.baseMap = picture;
    hidden.blend = BlendMode::Alpha;
    hidden.alpha = 0.0f;
    Mesh& mesh = *m_scene->GetChildren().back()->AsMesh();
    mesh.SetHidden(true);
    m_scene->Update(0.0f);
    m_renderer->SetBackgroundColor({0.0f, 0.0f, 1.0f});
    m_renderer->BeginTarget(true);

    // Prepare stands between BeginTarget and Present as drawing does, yet the blue background must
    // stay and no triangle be counted.
    m_renderer->Prepare(m_camera, *m_scene);
    EXPECT_TRUE(picture->GetImage().pixels.empty());
    EXPECT_NE(mesh.GetSharedGeometry().deviceCopy, nullptr);
    EXPECT_THAT(m_renderer->ReadPixels().At(50, 50), IsColor(0, 0, 255));
    m_renderer->Present();
    EXPECT_EQ(m_renderer->GetTriangleCount(), 0);
    mesh.SetHidden(false);
    hidden.alpha = 1.0f;
    EXPECT_THAT(Draw().At(50, 50), IsColor(200, 0, 0));
}

TEST_P(RendererTest, AnEffectWithNoParticlesYetAndAPictureForLaterArePreparedUnseen)
{
    // Ten particles a second, but the only update is at time 0, so none has been born when Prepare
    // runs.
    const auto dust = MakeRef<ParticleSystem>("dust", ParticleSettings{.rate = 10.0f, .startSize = 40.0f});
    const Ref<Texture> speck = MakeSolid({0, 200, 0, 255});
    dust->GetMaterial() = {.blend = BlendMode::Additive, .baseMap = speck};
    m_scene->AttachChild(dust);
    const Ref<Texture> panel = MakeSolid({200, 0, 0, 255});
    m_scene->Update(0.0f);
    m_renderer->SetBackgroundColor({0.0f, 0.0f, 1.0f});
    m_renderer->BeginTarget(true);

    m_renderer->Prepare(m_camera, *m_scene);
    m_renderer->Prepare(*panel);
    // Both went to the device, which keeps them in place of the game.
    EXPECT_TRUE(speck->GetImage().pixels.empty());
    EXPECT_TRUE(panel->GetImage().pixels.empty());
    EXPECT_EQ(dust->GetLiveCount(), 0);
    EXPECT_TRUE(dust->GetGeometry().indices.empty());
    EXPECT_THAT(m_renderer->ReadPixels().At(50, 50), IsColor(0, 0, 255));
    m_renderer->Present();
    EXPECT_EQ(m_renderer->GetTriangleCount(), 0);

    m_renderer->BeginTarget(true);
    m_renderer->DrawScreenQuad({{0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}}, {panel.Get()});
    EXPECT_THAT(m_renderer->ReadPixels().At(50, 50), IsColor(200, 0, 0));
}

TEST_P(RendererTest, BlendsFarToNearUnlessToldNotToSort)
{
    // The nearer square is attached first, so only sorting can put the farther one before it.
    Material& nearer = AddSquare(50.0f, {0, 0, 10});
    Material& farther = AddSquare(50.0f);
    nearer = {.diffuse = {1, 0, 0}, .alpha = 0.5f, .blend = BlendMode::Alpha};
    farther = {.diffuse = {0, 1, 0}, .alpha = 0.5f, .blend = BlendMode::Alpha};
    // Half green over black gives (0, 128, 0), and half red over that gives (128, 64, 0).
    EXPECT_THAT(Draw().At(50, 50), IsColor(128, 64, 0));
    nearer.sorted = false;
    // Green blended over the red would give (64, 128, 0). None arrives, so the nearer square was
    // drawn first and its depth holds back the farther one.
    EXPECT_THAT(Draw().At(50, 50), IsColor(128, 0, 0));
}

TEST_P(RendererTest, DrawsTheLibrarysShadings)
{
    Material& material = AddSquare(80.0f);
    material.shading = Shading::TextureBlend;
    material.shaderMaps = {MakeSolid({200, 0, 0, 255}), MakeSolid({0, 200, 0, 255}), nullptr, nullptr,
                           nullptr};
    // Without a control map the red and the green map each count a quarter: 200 / 4 = 50.
    EXPECT_THAT(Draw().At(40, 30), IsColor(50, 50, 0));
    // The control map's red channel is the share of the first map and its green that of the
    // second: 200 * 1 = 200 and 200 * 128 / 255 = 100.
    material.shaderMaps[Material::CONTROL_MAP] = MakeSolid({255, 128, 0, 255});
    EXPECT_THAT(Draw().At(40, 30), IsColor(200, 100, 0));

    material = {.darkMap = MakeSolid({0, 0, 0, 255}), .lightMap = MakeSolid({0, 0, 90, 255})};
    EXPECT_THAT(Draw().At(40, 30), IsColor(0, 0, 0));
    material.shading = Shading::AdditiveLightMaps;
    EXPECT_THAT(Draw().At(40, 30), IsColor(0, 0, 90));

    material = {.shading = Shading::FlatWireframe};
    const Image wireframe = Draw();
    EXPECT_THAT(wireframe.At(40, 30), IsColor(0, 0, 0));
    // The two triangles meet along the diagonal from top left to bottom right, so (30, 30) lies on
    // a line and (40, 30) inside a triangle.
    EXPECT_THAT(wireframe.At(30, 30), IsColor(255, 255, 255));
}

TEST_P(RendererTest, DrawsAFontsGlyphInItsColour)
{
    Image page = Image::Filled(16, 8, {255, 255, 255, 0});
    for (int y = 0; y < 8; ++y)
        std::fill_n(&page.At(8, y), 4, Rgba{255, 255, 255, 255});
    Font::Glyphs glyphs;
    glyphs[0x92] = {.x = 8, .width = 8, .trailing = 2};
    const Ref<Font> font = DecodeFont(EncodeFont(Font(8, glyphs, {page})), "font");
    // Each glyph advances by its width and trailing space, 8 + 2 = 10. Where char is signed, 0x92
    // is negative, so the lookup has to take it as unsigned.
    EXPECT_EQ(font->MeasureLine("\x92\x92"), 20);

    m_renderer->BeginTarget(true);
    // The glyph's 8 columns fill 40 pixels, 5 to a texel. Its left 4 are opaque and take on the
    // yellow up to pixel 20; the rest leave the background.
    m_renderer->DrawScreenQuad({{0.0f, 0.0f, 0.4f, 0.4f}, font->GetTextureRect(font->GetGlyph('\x92'))},
                               {font->GetPage(0), {1, 1, 0, 1}});
    const Image image = m_renderer->ReadPixels();
    EXPECT_THAT(image.At(10, 20), IsColor(255, 255, 0));
    EXPECT_THAT(image.At(30, 20), IsColor(0, 0, 0));
}

/// The most memory that the program has held at once, in bytes.
std::size_t GetPeakMemory()
{
    // Linux gives the peak resident size as VmHWM in kilobytes, hence the factor of 1024. Where no
    // such line is found the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(line.find_first_not_of(' ', 6))) * 1024;
    }
    return 0;
}

/// Many triangles over the whole picture, on few corners, so that they are light to hand over.
Ref<Mesh> MakeSpeckles(int count)
{
    constexpr int ROW = 11; // corners a row
    constexpr int MIDDLE = ROW / 2;
    constexpr float SPACING = 9.0f;
    Geometry geometry;
    for (int y = 0; y < ROW; ++y)
    {
        for (int x = 0; x < ROW; ++x)
            geometry.positions.emplace_back(SPACING * static_cast<float>(x - MIDDLE),
                                            SPACING * static_cast<float>(y - MIDDLE), 0.0f);
    }
    for (int i = 0; i < count; ++i)
    {
        // The lower left corner of cell i, ten cells to a row, starting over after 100. For i = 23
        // it is 3 + 2 * 11 = 25. A row's last corner starts no cell, hence ROW - 1.
        const auto cell = static_cast<std::uint32_t>(i % (ROW - 1) + i / (ROW - 1) % (ROW - 1) * ROW);
        geometry.indices.insert(geometry.indices.end(), {cell, cell + 1, cell + ROW});
    }
    geometry.ComputeNormals();
    return MakeRef<Mesh>("speckles", std::move(geometry));
}

TEST_P(RendererTest, APassOfManyMeshesIsDrawnWithoutHoldingAllItsTrianglesAtOnce)
{
    // In a program of its own, whose peak is this test's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 if the second drawing raised the peak by less than 16 MiB. The peak
    // is first read after the meshes are built and updated, so that work is not counted.
    EXPECT_EXIT(
        {
            constexpr int MESHES = 60;
            constexpr int TRIANGLES_EACH = 2000;
            constexpr std::size_t MIB = 1024 * 1024;
            // The first drawing makes the renderer's program for such meshes.
            m_scene->AttachChild(MakeSpeckles(TRIANGLES_EACH));
            Draw();
            for (int mesh = 1; mesh < MESHES; ++mesh)
                m_scene->AttachChild(MakeSpeckles(TRIANGLES_EACH));
            m_scene->Update(0.0f);
            const std::size_t before = GetPeakMemory();
            Draw();
            // Held all at once, the 120,000 triangles took some 33 MiB of the renderer's.
            const std::size_t grown = (GetPeakMemory() - before) / MIB;
            std::fprintf(stderr, "the pass took %zu MiB\n", grown);
            std::exit(grown < 16 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, RendererTest,
                         testing::Values(RendererKind::OpenGL, RendererKind::OpenGLES));

} // namespace
} // namespace engine
