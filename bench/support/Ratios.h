// What every benchmark program shares: its start-up, the render context it draws on and the ratios it
// prints once everything has run.
#pragma once

#include <Nimbrel.Core.Graphics.DirectX.h>

#include <benchmark/benchmark.h>
#include <objbase.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

// Starts Google Benchmark with repetitions interleaved at random, so that a change in the machine's
// load falls on every road alike; the median of each stands for it. Flags given on the command line
// come later and win. False when an argument is not understood.
inline bool Initialize(int argc, char** argv, int repetitions)
{
    std::string repeated = "--benchmark_repetitions=" + std::to_string(repetitions);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments{argv[0], interleaved, repeated.data(), aggregatesOnly};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

// The render context's road: a graphics context and a render context on a square bitmap, made on a
// thread in a COM apartment and disposed in the reverse order.
struct RenderSurface {
    System::ref<Nimbrel::Core::Graphics::DirectX::D2DGraphicsContext> context =
        System::gcnew<Nimbrel::Core::Graphics::DirectX::D2DGraphicsContext>();
    System::ref<Nimbrel::Core::Graphics::DirectX::WIC::WICBitmap> bitmap;
    System::ref<Nimbrel::Core::Graphics::DirectX::D2DRenderContext> target;

    explicit RenderSurface(std::uint32_t side)
    {
        using namespace Nimbrel::Core::Graphics::DirectX;
        context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
        bitmap = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(side, side));
        target = context->CreateRenderingContext(bitmap, System::gcnew<D2D::Types::D2DRenderTargetProperties>());
    }
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;
    ~RenderSurface()
    {
        target->Dispose();
        bitmap->Dispose();
        context->Dispose();
    }
};

// Keeps each benchmark's time per iteration, to print ratios of two of them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With repetitions the median stands for a benchmark, else its one run.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration))
                m_seconds[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "<row> = <ours / reference>x", with the goal after it when there is one; nothing when either
    // benchmark did not run.
    void PrintRatio(const char* row, const std::string& ours, const std::string& reference,
                    std::optional<double> goal = std::nullopt) const
    {
        const auto a = m_seconds.find(ours);
        const auto b = m_seconds.find(reference);
        if (a == m_seconds.end() || b == m_seconds.end() || b->second <= 0)
            return;
        if (goal)
            std::printf("%s = %.3fx (goal %.2fx or less)\n", row, a->second / b->second, *goal);
        else
            std::printf("%s = %.3fx\n", row, a->second / b->second);
    }

private:
    std::map<std::string, double> m_seconds;
};

// Points a benchmark's global road at `road` while it lives.
template <typename Road>
class Installed {
public:
    Installed(Road*& global, Road& road) : m_global(global) { m_global = &road; }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    ~Installed() { m_global = nullptr; }

private:
    Road*& m_global;
};

// Runs every benchmark and gives back their times.
using RunAll = std::function<const RatioReporter&()>;

// A benchmark program's main: starts Google Benchmark (see Initialize), enters a COM apartment and
// calls `body`, which makes its roads, calls `runAll` and prints its ratios. The exit code: 1 when an
// argument is not understood or the apartment cannot be entered.
inline int Main(int argc, char** argv, int repetitions, const std::function<void(const RunAll& runAll)>& body)
{
    if (!Initialize(argc, argv, repetitions))
        return 1;
    if (CoInitializeEx(nullptr, COINIT_MULTITHREADED) < 0)
        return 1;
    {
        RatioReporter reporter;
        body([&]() -> const RatioReporter& {
            benchmark::RunSpecifiedBenchmarks(&reporter);
            return reporter;
        });
    }
    CoUninitialize();
    benchmark::Shutdown();
    return 0;
}

} // namespace Bench
