// Encoding a 2048 x 2048 32bppPBGRA scene through EncodeBitmapAndExtractBuffer against libpng and
// libjpeg-turbo called directly on the same pixels with the same settings, side by side in one run;
// the ratios (API time over codec time) are printed after the table.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "wic/types/BitmapEncodingOptions.h"

#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// INT32 is the platform's own type; XMD_H keeps jmorecfg.h from declaring another.
#define XMD_H
#include <jpeglib.h>

namespace {

using namespace Nimbrel::Core::Graphics::DirectX;
using WIC::Types::BitmapEncodingOptions;

constexpr std::uint32_t Side = 2048;
constexpr std::uint32_t Stride = Side * 4;
// The imaging component's default JPEG quality, given explicitly to both sides.
constexpr float JpegQuality = 0.9f;
constexpr int LibjpegQuality = 90;
// The resolution the imaging bitmap reports, written by both sides (PNG pHYs, JPEG JFIF density).
constexpr double Dpi = 96.0;

// Gradients under rings and a band of fine noise: some of it compresses well, some does not. Opaque,
// so premultiplied and straight pixels are the same bytes.
void PaintScene(std::uint8_t* pixels)
{
    std::uint32_t noise = 2463534242u;
    for (std::uint32_t y = 0; y < Side; ++y) {
        for (std::uint32_t x = 0; x < Side; ++x) {
            std::uint8_t* p = pixels + std::size_t{y} * Stride + std::size_t{x} * 4;
            const std::int64_t dx = std::int64_t{x} - Side / 2;
            const std::int64_t dy = std::int64_t{y} - Side / 2;
            const bool ring = ((dx * dx + dy * dy) / 4096) % 7 == 0;
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            const bool band = y > Side * 3 / 4;
            p[0] = static_cast<std::uint8_t>(band ? noise : x / 8);
            p[1] = static_cast<std::uint8_t>(ring ? 255 : y / 8);
            p[2] = static_cast<std::uint8_t>((x + y) / 16);
            p[3] = 255;
        }
    }
}

// The graphics context and the scene bitmap, made by main on the benchmark thread, which is in a COM
// apartment for the whole run.
struct Scene {
    System::ref<D2DGraphicsContext> context = System::gcnew<D2DGraphicsContext>();
    System::ref<WIC::WICBitmap> bitmap;
    std::vector<std::uint8_t> pixels; // the same scene for the direct codec calls

    Scene() : pixels(std::size_t{Stride} * Side)
    {
        context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
        bitmap = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(Side, Side));
        PaintScene(pixels.data());
        auto lock = bitmap->WriteLock(WIC::WICBitmap::LockRegion(0, 0, Side, Side));
        std::copy(pixels.begin(), pixels.end(), static_cast<std::uint8_t*>(lock->Address.ToPointer()));
        bitmap->ReleaseLock(lock);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene()
    {
        bitmap->Dispose();
        context->Dispose();
    }
};

Scene* TheScene = nullptr;

System::ref<BitmapEncodingOptions> Options(BitmapEncodingOptions::ImageTypeOption type)
{
    auto options = System::gcnew<BitmapEncodingOptions>();
    options->set_ImageType(type);
    if (type == BitmapEncodingOptions::ImageTypeOption::JPEG)
        options->set_ImageQuality(JpegQuality);
    return options;
}

void ThroughApi(benchmark::State& state, BitmapEncodingOptions::ImageTypeOption type)
{
    Scene& scene = *TheScene;
    const auto options = Options(type);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        auto encoded = scene.context->EncodeBitmapAndExtractBuffer(scene.bitmap, options);
        bytes = encoded->get_Length();
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["encoded_bytes"] = static_cast<double>(bytes);
}

// libpng with the imaging component's settings: 8-bit RGBA from BGRA rows, default filters and
// compression, a pHYs chunk.
void AppendPng(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushPng(png_structp) {}

bool WritePng(png_structp png, png_infop info, const std::uint8_t* pixels)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, Side, Side, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const auto pixelsPerMetre = static_cast<png_uint_32>(Dpi / 0.0254 + 0.5);
    png_set_pHYs(png, info, pixelsPerMetre, pixelsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_set_bgr(png);
    for (std::uint32_t y = 0; y < Side; ++y)
        png_write_row(png, pixels + std::size_t{y} * Stride);
    png_write_end(png, nullptr);
    return true;
}

void DirectPng(benchmark::State& state)
{
    const Scene& scene = *TheScene;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_write_fn(png, &out, AppendPng, FlushPng);
        const bool written = WritePng(png, info, scene.pixels.data());
        png_destroy_write_struct(&png, &info);
        if (!written)
            state.SkipWithError("libpng failed");
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["encoded_bytes"] = static_cast<double>(bytes);
}

// libjpeg-turbo with the imaging component's settings: BGRX rows, quality 90, 4:2:0, a JFIF header
// with the resolution in dots per inch.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

bool WriteJpeg(jpeg_compress_struct& info, JpegError& error, const std::uint8_t* pixels)
{
    if (setjmp(error.jump))
        return false;
    info.image_width = Side;
    info.image_height = Side;
    info.in_color_space = JCS_EXT_BGRX;
    info.input_components = 4;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, LibjpegQuality, TRUE);
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(Dpi);
    info.Y_density = static_cast<UINT16>(Dpi);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row[] = {const_cast<JSAMPROW>(pixels + std::size_t{info.next_scanline} * Stride)};
        jpeg_write_scanlines(&info, row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

void DirectJpeg(benchmark::State& state)
{
    const Scene& scene = *TheScene;
    unsigned long bytes = 0;
    for (auto _ : state) {
        jpeg_compress_struct info{};
        JpegError error{};
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = JumpOut;
        jpeg_create_compress(&info);
        unsigned char* out = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &out, &size);
        const bool written = WriteJpeg(info, error, scene.pixels.data());
        jpeg_destroy_compress(&info);
        if (!written)
            state.SkipWithError("libjpeg failed");
        bytes = size;
        benchmark::DoNotOptimize(out);
        std::free(out);
    }
    state.counters["encoded_bytes"] = static_cast<double>(bytes);
}


} // namespace

BENCHMARK_CAPTURE(ThroughApi, png, BitmapEncodingOptions::ImageTypeOption::PNG)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectPng)->Name("libpng")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThroughApi, jpeg, BitmapEncodingOptions::ImageTypeOption::JPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectJpeg)->Name("libjpeg")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench::Main(argc, argv, 9, [](const Bench::RunAll& runAll) {
        Scene scene;
        const Bench::Installed installed(TheScene, scene);
        const Bench::RatioReporter& times = runAll();
        times.PrintRatio("PNG: EncodeBitmapAndExtractBuffer / codec", "ThroughApi/png", "libpng");
        times.PrintRatio("JPEG: EncodeBitmapAndExtractBuffer / codec", "ThroughApi/jpeg", "libjpeg");
    });
}
