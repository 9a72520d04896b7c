// Demo: makes a bitmap, draws a sample scene and text into it through the render context and writes
// the scene in every container into the output folder (default out/).
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <utility>

using namespace Nimbrel::Core::Graphics::DirectX;
using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;
using ImageType = WIC::Types::BitmapEncodingOptions::ImageTypeOption;
using CapStyle = D2DStrokeStyleProperties::CapStyle;
using DashStyle = D2DStrokeStyleProperties::DashStyleType;
using Code = D2DColor::Code;
using DirectWrite::Types::TextFormatProperties;
using DirectWrite::Types::TextLayoutProperties;
using Lines = System::array<System::String>;

namespace {

constexpr std::uint32_t Width = 480;
constexpr std::uint32_t Height = 440;

class Scene {
public:
    Scene(System::ref<D2DGraphicsContext> context, System::ref<D2DRenderContext> target)
        : m_context(std::move(context)), m_target(std::move(target))
    {
    }

    void Paint()
    {
        m_target->BeginDraw();
        m_target->Clear(System::gcnew<D2DColor>(Code::WhiteSmoke));
        Caps();
        Dashes();
        Shapes();
        Clips();
        PixelData();
        Transformed();
        Text();
        m_target->EndDraw();
    }

private:
    System::ref<D2D::D2DSolidColorBrush> Brush(Code code) const
    {
        return m_target->CreateSolidColorBrush(System::gcnew<D2DColor>(code));
    }

    System::ref<D2D::D2DStrokeStyle> Style(CapStyle cap, DashStyle dashes = DashStyle::Solid) const
    {
        auto properties = System::gcnew<D2DStrokeStyleProperties>();
        properties->set_StartCapStyle(cap);
        properties->set_EndCapStyle(cap);
        properties->set_DashCapStyle(cap);
        properties->set_DashStyle(dashes);
        if (dashes != DashStyle::Custom)
            return m_context->CreateStrokeStyle(properties);
        return m_context->CreateStrokeStyle(
            properties, System::gcnew<System::array<float>>(std::initializer_list<float>{3, 1, 0.5f, 1}));
    }

    // Thick lines, one per cap, over a thin guide that shows where each line ends.
    void Caps()
    {
        const CapStyle caps[] = {CapStyle::Flat, CapStyle::Square, CapStyle::Round, CapStyle::Triangle};
        const Code colours[] = {Code::SteelBlue, Code::SeaGreen, Code::Goldenrod, Code::IndianRed};
        const auto guide = Brush(Code::Black);
        const auto thin = Style(CapStyle::Flat);
        for (int i = 0; i < 4; ++i) {
            const float y = 24.0f + 26.0f * static_cast<float>(i);
            m_target->DrawLine(D2DLine2F({30, y}, {150, y}), Brush(colours[i]), Style(caps[i]), 16.0f);
            m_target->DrawLine(D2DLine2F({30, y}, {150, y}), guide, thin, 1.0f);
        }
    }

    void Dashes()
    {
        const DashStyle styles[] = {DashStyle::Dash, DashStyle::Dot, DashStyle::DashDot, DashStyle::DashDotDot,
                                    DashStyle::Custom};
        const auto ink = Brush(Code::DarkSlateBlue);
        for (int i = 0; i < 5; ++i) {
            const float y = 130.0f + 14.0f * static_cast<float>(i);
            m_target->DrawLine(D2DLine2F({22, y}, {158, y}), ink, Style(CapStyle::Round, styles[i]), 5.0f);
        }
    }

    // Arcs, circles, an ellipse, a rectangle and a closed star.
    void Shapes()
    {
        const auto solid = Style(CapStyle::Round);
        m_target->DrawArc(D2DArcSegment({190, 60}, {290, 60}, {50, 50}, 180.0f, D2DArcSegment::SweepDirectionOption::Clockwise),
                          Brush(Code::DarkOrange), solid, 6.0f);
        m_target->DrawArc(D2DArcSegment({200, 80}, {280, 80}, {60, 30}, 90.0f), Brush(Code::MediumVioletRed), solid, 4.0f);
        m_target->DrawCircle({{240, 130}, 30}, Brush(Code::Teal), solid, 5.0f);
        m_target->DrawCircle({{240, 130}, 14}, Brush(Code::CadetBlue), Style(CapStyle::Flat, DashStyle::Dash), 3.0f);
        m_target->DrawEllipse({{240, 200}, 60, 22}, Brush(Code::OliveDrab), solid, 4.0f);
        m_target->DrawRectangle(D2DRectangleF(186, 240, 294, 296), Brush(Code::Maroon), Style(CapStyle::Flat), 4.0f);

        auto star = System::gcnew<D2DRenderContext::PointList>();
        for (int i = 0; i < 10; ++i) {
            const double angle = std::numbers::pi * i / 5 - std::numbers::pi / 2;
            const double radius = i % 2 == 0 ? 40 : 17;
            star->Add({static_cast<float>(90 + radius * std::cos(angle)), static_cast<float>(262 + radius * std::sin(angle))});
        }
        m_target->DrawPolyLine(star, Brush(Code::Crimson), solid, 3.0f);
    }

    // A rectangle less a circle, filled; then stripes cut by an axis-aligned clip.
    void Clips()
    {
        m_target->ClipCircle({{370, 60}, 28}, D2DRectangleF(320, 16, 420, 104), Brush(Code::RoyalBlue));
        m_target->ClipEllipse({{370, 60}, 14, 8}, D2DRectangleF(350, 50, 390, 70), Brush(Code::Gold));

        m_target->PushAxisAlignedClip(D2DRectangleF(320, 120, 420, 200), D2DRenderContext::AntiAliasModeType::Aliased);
        const auto stripe = Brush(Code::DarkCyan);
        const auto flat = Style(CapStyle::Flat);
        for (float x = 280; x < 440; x += 16)
            m_target->DrawLine(D2DLine2F({x, 200}, {x + 80, 120}), stripe, flat, 6.0f);
        m_target->PopAxisAlignedClip();
        m_target->DrawRectangle(D2DRectangleF(320, 120, 420, 200), Brush(Code::Black), flat, 1.0f);
    }

    // An 8 x 8 checkerboard of premultiplied BGRA pixels scaled up without smoothing.
    void PixelData()
    {
        constexpr std::uint32_t Side = 8;
        auto pixels = System::gcnew<System::array<std::uint8_t>>(Side * Side * 4);
        for (std::uint32_t y = 0; y < Side; ++y)
            for (std::uint32_t x = 0; x < Side; ++x) {
                const bool dark = (x + y) % 2 == 0;
                const std::uint32_t at = (y * Side + x) * 4;
                pixels[at + 0] = dark ? 96 : 230;
                pixels[at + 1] = dark ? 48 : 200;
                pixels[at + 2] = dark ? 32 : 250;
                pixels[at + 3] = 255;
            }
        m_target->DrawPixelData(pixels, Side * 4, {Side, Side}, D2DRectangleF(436, 16, 468, 48),
                                System::gcnew<D2DPixelFormat>(), 1.0f,
                                D2DRenderContext::BitmapInterpolationMode::NearestNeighbor);
        m_target->DrawPixelData(pixels, Side * 4, {Side, Side}, D2DRectangleF(436, 56, 468, 88),
                                System::gcnew<D2DPixelFormat>(), 0.5f, D2DRenderContext::BitmapInterpolationMode::Linear);
    }

    // Squares turned about their centre by a transform, then the transform put back.
    void Transformed()
    {
        const auto ink = Brush(Code::SlateBlue);
        const auto flat = Style(CapStyle::Flat);
        for (int i = 0; i < 6; ++i) {
            const double angle = std::numbers::pi / 12 * i;
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            // Rotation about (390, 260).
            m_target->set_TransformMatrix(System::Windows::Media::Matrix(c, s, -s, c, 390 - 390 * c + 260 * s,
                                                                         260 - 390 * s - 260 * c));
            m_target->DrawRectangle(D2DRectangleF(360, 230, 420, 290), ink, flat, 1.5f);
        }
        m_target->set_TransformMatrix(System::Windows::Media::Matrix());
    }

    // A title in shadowed text centred on the scene, and a paragraph of plain lines drawn by a
    // long-lived text renderer, which takes over its brush.
    void Text()
    {
        const auto title = System::gcnew<TextFormatProperties>(
            u"DejaVu Sans", u"en-us", 26.0f, TextFormatProperties::FontWeightOption::Bold,
            TextFormatProperties::FontStyleOption::Normal, TextFormatProperties::FontStretchOption::Normal);
        m_target->DrawShadowedText(System::gcnew<Lines>(std::initializer_list<System::String>{u"Nimbrel Graphics"}),
                                   title, System::gcnew<TextLayoutProperties>(460.0f, 40.0f), Brush(Code::DarkSlateBlue),
                                   Brush(Code::LightSteelBlue), {2, 2}, {240, 328}, {-0.5f, 0});
        const auto body = System::gcnew<TextFormatProperties>(u"DejaVu Sans", u"en-us", 13.0f);
        const auto paragraph = m_target->CreateD2DNormalTextLayoutRenderer(
            Brush(Code::DimGray), body, System::gcnew<TextLayoutProperties>(440.0f, 30.0f));
        paragraph->DrawTextLines(System::gcnew<Lines>(std::initializer_list<System::String>{
                                     u"Everything above was drawn through the render context: strokes",
                                     u"with caps and dashes, arcs, shape clips, pixel data, a transform.",
                                     u"Each of these lines is one text layout, stacked by the height of",
                                     u"the first and drawn by a long-lived text renderer."}),
                                 {20, 370}, {});
        paragraph->Dispose();
    }

    System::ref<D2DGraphicsContext> m_context;
    System::ref<D2DRenderContext> m_target;
};

void Write(const std::filesystem::path& file, const System::ref<System::array<std::uint8_t>>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&bytes[0]), bytes->get_Length());
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path output = argc > 1 ? argv[1] : "out";
    std::filesystem::create_directories(output);

    if (CoInitializeEx(nullptr, COINIT_MULTITHREADED) < 0) {
        std::fprintf(stderr, "COM could not be initialised\n");
        return 1;
    }
    int status = 0;
    try {
        auto context = System::gcnew<D2DGraphicsContext>();
        context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
        std::printf("initialised a graphics context\n");

        auto bitmap = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(Width, Height));
        auto target = context->CreateRenderingContext(bitmap, System::gcnew<D2DRenderTargetProperties>());
        Scene(context, target).Paint();
        target->Dispose();
        std::printf("drew a %ux%u scene\n", Width, Height);

        const std::pair<ImageType, const char*> containers[] = {
            {ImageType::BMP, "scene.bmp"}, {ImageType::PNG, "scene.png"},   {ImageType::JPEG, "scene.jpg"},
            {ImageType::GIF, "scene.gif"}, {ImageType::TIFF, "scene.tiff"}, {ImageType::JXR, "scene.jxr"},
        };
        for (const auto& [type, name] : containers) {
            auto options = System::gcnew<WIC::Types::BitmapEncodingOptions>();
            options->set_ImageType(type);
            const auto bytes = context->EncodeBitmapAndExtractBuffer(bitmap, options);
            Write(output / name, bytes);
            std::printf("wrote %s (%d bytes)\n", (output / name).c_str(), bytes->get_Length());
        }

        bitmap->Dispose();
        context->Dispose();
    } catch (const System::Exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.get_Message().ToUtf8().c_str());
        status = 1;
    }
    CoUninitialize();
    return status;
}
