// Drawing a recorded list of fills in horizontal bands of the target, one band at a time on every thread.
#pragma once

#include "render/Raster.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::render
{

/// One recorded fill: everything it needs is copied in, so it can run later on any thread.
struct Command
{
    enum class Kind : uint8_t
    {
        Textured,
        Color,
        Clear,
    };
    static constexpr int kMaxUniforms = 16;

    Kind kind = Kind::Textured;
    PixelRect clip;     ///< the target's clip at record time (rows of memory)
    int rowStart = 0;   ///< the rows the fill may touch
    int rowEnd = 0;
    Polygon polygon;
    TextureFill texture;
    ColorFill color;
    uint32_t clearColor = 0; ///< Clear: the colour and the channels it may change
    uint32_t clearMask = 0;
    float uniforms[kMaxUniforms] = {};
};

/// Runs one fill over the rows [band.y0, band.y1) of the target; returns the pixels it touched.
long runCommand(const Command& c, Surface& target, int bandY0, int bandY1, Scratch& scratch);

/// Worker threads that draw a command list together with the calling thread, band by band.
class BandPool
{
public:
    /// A pool of `threads` threads in all (the caller included; 1 draws everything on the caller).
    explicit BandPool(int threads);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int threads() const { return static_cast<int>(_workers.size()) + 1; }
    /// Draws every command in order into `target`, each band of rows on one thread; returns the pixels touched.
    long run(const Command* commands, size_t count, Surface target);

    /// The number of threads the machine offers (at least 1, at most 16).
    static int machineThreads();

private:
    struct Job
    {
        const Command* commands = nullptr;
        size_t count = 0;
        Surface target;
        int bandHeight = 0;
        int bandCount = 0;
    };

    void work(int index);
    // Draws bands of job `number` while any are left.
    void drawBands(const Job& job, uint32_t number, Scratch& scratch);

    std::vector<std::thread> _workers;
    std::vector<std::unique_ptr<Scratch>> _scratch; // one per thread, the caller's last
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    Job _job;                     // guarded by _mutex
    uint32_t _jobNumber = 0;      // guarded by _mutex
    bool _stop = false;           // guarded by _mutex
    // The job's number (high half) and its next band (low half): a thread takes a band only of the job it
    // read, so a thread woken late for a finished job takes nothing.
    std::atomic<uint64_t> _ticket{0};
    std::atomic<int> _bandsDone{0};
    std::atomic<long> _pixels{0};
};

} // namespace engine::render
