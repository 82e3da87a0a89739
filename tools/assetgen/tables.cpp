// Table backgrounds at 1920 x 1080, so a full-screen table shows them unscaled: three felts,
// an oak board and a dark slate. Every pixel comes from seeded noise, so builds agree.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "catalog.h"
#include "producers.h"

namespace assetgen {

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

uint32_t Pack(double r, double g, double b) {
    const auto c = [](double v) {
        return static_cast<uint32_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
    };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// Darker towards the edges, as a lamp over the middle of the table would leave it.
double Vignette(int x, int y, double strength) {
    const double dx = (x - kWidth / 2.0) / (kWidth / 2.0), dy = (y - kHeight / 2.0) / (kHeight / 2.0);
    const double d = std::min(1.0, (dx * dx * 0.8 + dy * dy * 0.9) / 1.7);
    return 1.0 - strength * d;
}

void Felt(Canvas& c, Rgb base, uint32_t seed) {
    uint32_t* px = c.Pixels();
    const int stride = c.Stride();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Broad mottling, then a fibre texture of short horizontal and vertical streaks.
            const double mottle = FractalNoise(x, y, 220, 3, seed) - 0.5;
            const double fibre =
                ValueNoise(x, y * 4.0, 6, seed + 7) + ValueNoise(x * 4.0, y, 6, seed + 9) - 1.0;
            const double grain = HashUnit(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed + 3) - 0.5;
            const double k = Vignette(x, y, 0.32) * (1.0 + 0.10 * mottle + 0.045 * fibre + 0.035 * grain);
            px[y * stride + x] = Pack(base.r * k, base.g * k, base.b * k);
        }
    }
    c.MarkDirty();
}

void Oak(Canvas& c, uint32_t seed) {
    const Rgb light = Hex(0xC89A62), dark = Hex(0x8A5A2E);
    const int plank = 180;
    uint32_t* px = c.Pixels();
    const int stride = c.Stride();
    for (int y = 0; y < kHeight; ++y) {
        const int row = y / plank;
        const double inPlank = (y % plank) / static_cast<double>(plank);
        const uint32_t plankSeed = seed + static_cast<uint32_t>(row) * 131u;
        const double plankShade = 0.9 + 0.16 * HashUnit(static_cast<uint32_t>(row), 0, seed);
        for (int x = 0; x < kWidth; ++x) {
            // Grain lines run along the plank, bent by stretched noise.
            const double warp = FractalNoise(x * 0.08, y * 1.0, 40, 3, plankSeed) * 26.0;
            const double ring =
                0.5 + 0.5 * std::sin((y + warp) * 0.55 + 3 * FractalNoise(x * 0.02, y, 30, 2, plankSeed));
            const double streak = ValueNoise(x * 0.05, y * 2.0, 4, plankSeed + 5);
            double t = 0.35 * std::pow(ring, 3.0) + 0.35 * streak;
            Rgb col = Mix(light, dark, std::clamp(t, 0.0, 1.0));
            double k = plankShade * Vignette(x, y, 0.3);
            // Bevelled seams between planks and staggered butt joints.
            const double edge = std::min(inPlank, 1.0 - inPlank) * plank;
            if (edge < 2.5) k *= 0.55 + 0.18 * edge;
            const int joint = static_cast<int>((row % 2 ? 0.37 : 0.81) * kWidth + row * 97) % kWidth;
            if (std::abs(x - joint) < 2) k *= 0.6;
            k *= 1.0 + 0.03 * (HashUnit(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed + 3) - 0.5);
            px[y * stride + x] = Pack(col.r * k, col.g * k, col.b * k);
        }
    }
    c.MarkDirty();
}

void Slate(Canvas& c, uint32_t seed) {
    const Rgb base = Hex(0x3A4148), vein = Hex(0x525C66);
    uint32_t* px = c.Pixels();
    const int stride = c.Stride();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double cloud = FractalNoise(x, y, 300, 4, seed);
            // Faint layered streaks, as split slate shows.
            const double layer = FractalNoise(x * 0.2, y * 1.5, 110, 3, seed + 11);
            const double veins = std::pow(1.0 - std::abs(layer - 0.5) * 2.0, 24.0);
            Rgb col = Mix(base, vein, std::clamp(0.25 * veins + 0.35 * (cloud - 0.3), 0.0, 1.0));
            const double speck = HashUnit(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed + 3);
            double k = Vignette(x, y, 0.35) * (0.92 + 0.16 * cloud) * (1.0 + 0.05 * (speck - 0.5));
            if (speck > 0.9985) k *= 1.35;
            px[y * stride + x] = Pack(col.r * k, col.g * k, col.b * k);
        }
    }
    c.MarkDirty();
}

}  // namespace

void FeltCloth(Canvas& c, Rgb base, uint32_t seed) {
    Felt(c, base, seed);
}

void MakeTables(PictureWriter& out) {
    struct Job {
        const char* name;
        void (*draw)(Canvas&);
    };
    const Job jobs[] = {
        {"Vegas Green", [](Canvas& c) { Felt(c, Hex(0x237A46), 11); }},
        {"Blue", [](Canvas& c) { Felt(c, Hex(0x24589A), 23); }},
        {"Burgundy", [](Canvas& c) { Felt(c, Hex(0x7A2036), 37); }},
        {"Oak", [](Canvas& c) { Oak(c, 41); }},
        {"Slate", [](Canvas& c) { Slate(c, 53); }},
    };
    // The tables are the bulk of the generator's work: draw them side by side, then save in
    // a fixed order.
    std::vector<std::unique_ptr<Canvas>> canvases;
    std::vector<std::thread> workers;
    for (const Job& job : jobs) {
        canvases.push_back(std::make_unique<Canvas>(kWidth, kHeight, false));
        workers.emplace_back([&job, canvas = canvases.back().get()] { job.draw(*canvas); });
    }
    for (std::thread& t : workers)
        t.join();
    for (size_t i = 0; i < canvases.size(); ++i) {
        out.Save(*canvases[i], std::string("Tables/") + jobs[i].name + ".png");
    }
}

}  // namespace assetgen
