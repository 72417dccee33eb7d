/*
 * Splits a target into horizontal bands that a fixed set of threads, the caller included, claim
 * from one atomic ticket. run publishes a job under the mutex, wakes the workers, draws bands
 * itself and waits until all bands are counted as done. A band runs its commands in list order, so
 * overlapping fills keep their order. The pool holds one job at a time, so calls to run must not
 * overlap.
 */
#include "render/Bands.h"

#include <algorithm>

namespace engine::render
{

long runCommand(const Command& c, Surface& target, int bandY0, int bandY1, Scratch& scratch)
{
    PixelRect clip = c.clip;
    clip.y0 = std::max(clip.y0, bandY0);
    clip.y1 = std::min(clip.y1, bandY1);
    if (clip.empty())
        return 0;
    switch (c.kind)
    {
    case Command::Kind::Textured:
        return fillTextured(target, clip, c.polygon, c.texture, scratch);
    case Command::Kind::Color:
        return fillColor(target, clip, c.polygon, c.color, scratch);
    case Command::Kind::Clear:
        for (int row = clip.y0; row < clip.y1; ++row)
        {
            uint32_t* p = target.pixels + static_cast<size_t>(row) * target.width;
            // A full mask overwrites the row; otherwise the bits outside the mask survive, so
            // 0x00FFFFFF keeps the top byte.
            if (c.clearMask == 0xFFFFFFFFu)
                std::fill(p + clip.x0, p + clip.x1, c.clearColor);
            else
                for (int x = clip.x0; x < clip.x1; ++x)
                    p[x] = (c.clearColor & c.clearMask) | (p[x] & ~c.clearMask);
        }
        return 0;
    }
    return 0;
}

int BandPool::machineThreads()
{
    // May be 0 when the count is unknown; the clamp then gives 1.
    unsigned n = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(n), 1, 16);
}

BandPool::BandPool(int threads)
{
    threads = std::max(1, threads);
    // Every Scratch exists before the first worker starts, because work() indexes the vector at
    // once and a later push_back could move its storage.
    for (int i = 0; i < threads; ++i)
        _scratch.push_back(std::make_unique<Scratch>());
    for (int i = 0; i + 1 < threads; ++i)
        _workers.emplace_back([this, i] { work(i); });
}

BandPool::~BandPool()
{
    {
        // Under the lock, so a worker between testing the condition and sleeping cannot miss the
        // wake-up.
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    for (std::thread& t : _workers)
        t.join();
}

void BandPool::drawBands(const Job& job, uint32_t number, Scratch& scratch)
{
    for (;;)
    {
        uint64_t ticket = _ticket.load();
        if (static_cast<uint32_t>(ticket >> 32) != number || static_cast<int>(ticket & 0xFFFFFFFFu) >= job.bandCount)
            break;
        // Succeeds only if job number and band are both unchanged; a lost race or spurious failure
        // reads the ticket again.
        if (!_ticket.compare_exchange_weak(ticket, ticket + 1))
            continue;
        const int band = static_cast<int>(ticket & 0xFFFFFFFFu);
        const int y0 = band * job.bandHeight, y1 = std::min(job.target.height, y0 + job.bandHeight);
        Surface target = job.target;
        long pixels = 0;
        for (size_t i = 0; i < job.count; ++i)
        {
            const Command& c = job.commands[i];
            if (c.rowStart < y1 && c.rowEnd > y0)
                pixels += runCommand(c, target, y0, y1, scratch);
        }
        // Counted before the band is: the caller reads the sum once every band is done.
        _pixels.fetch_add(pixels);
        if (_bandsDone.fetch_add(1) + 1 == job.bandCount)
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _done.notify_all();
        }
    }
}

void BandPool::work(int index)
{
    Scratch& scratch = *_scratch[static_cast<size_t>(index)];
    uint32_t seen = 0;
    for (;;)
    {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // A worker that slept through several jobs joins just the latest.
            _wake.wait(lock, [&] { return _stop || _jobNumber != seen; });
            if (_stop)
                return;
            seen = _jobNumber;
            job = _job;
        }
        drawBands(job, seen, scratch);
    }
}

long BandPool::run(const Command* commands, size_t count, Surface target)
{
    if (count == 0 || target.height <= 0)
        return 0;
    Job job;
    job.commands = commands;
    job.count = count;
    job.target = target;
    // Bands a few times as many as the threads, so that a slow band does not hold the rest up; tall enough that
    // walking the list for each stays cheap.
    job.bandHeight = std::max(16, (target.height + threads() * 4 - 1) / (threads() * 4));
    job.bandCount = (target.height + job.bandHeight - 1) / job.bandHeight;
    uint32_t number;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        number = ++_jobNumber;
        _job = job;
        _bandsDone.store(0);
        _pixels.store(0);
        // Band 0 of the new job; the changed high half turns away threads still holding an earlier
        // one.
        _ticket.store(static_cast<uint64_t>(number) << 32);
    }
    _wake.notify_all();
    drawBands(job, number, *_scratch.back());
    // Threads that have not woken yet find nothing left; only bands being drawn are waited for.
    {
        // Returning only now keeps `commands` valid for the workers, which hold just the pointer.
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [&] { return _bandsDone.load() == job.bandCount; });
    }
    return _pixels.load();
}

} // namespace engine::render
