// hf-mapcheck: refuses map fragments and missions that cannot be played (see MapCheck.h).
//   hf-mapcheck <tiles.txt> <PLAN.md> <campaigns dir> <stamp file> <fragment.txt> ...
// Prints every problem; writes the stamp file only when there is none.
#include "Fragment.h"
#include "MapCheck.h"
#include "TileSet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    // The fragments start at argument 5, so six arguments mean at least one fragment.
    if (argc < 6)
    {
        std::fprintf(stderr, "usage: hf-mapcheck <tiles.txt> <PLAN.md> <campaigns dir> <stamp> <fragment.txt> ...\n");
        return 1;
    }
    maps::TileSet set;
    std::string error;
    if (!set.load(argv[1], error))
    {
        std::fprintf(stderr, "hf-mapcheck: %s\n", error.c_str());
        return 1;
    }
    // The planned counts are keyed by fragment name and are the reference for the comparison
    // below.
    std::map<std::string, maps::FragmentCounts> plan;
    if (!maps::readPlan(argv[2], plan, error))
    {
        std::fprintf(stderr, "hf-mapcheck: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> problems;
    std::map<std::string, maps::FragmentReport> reports;
    // A bad tile set or plan ends the run at once, but from here on problems are collected, so
    // that one run shows them all.
    for (int i = 5; i < argc; ++i)
    {
        maps::FragmentSource src;
        maps::FragmentTiles tiles;
        if (!maps::readFragment(argv[i], src, error) || !maps::compileTiles(set, src, tiles, error))
        {
            // A fragment that fails here gets no report, so if the plan names it, the later loop
            // over the plan lists it again as not made.
            problems.push_back(error);
            continue;
        }
        maps::FragmentReport report;
        maps::checkFragment(set, src, tiles, report, problems);
        auto planned = plan.find(src.name);
        if (planned == plan.end())
            problems.push_back(src.path + ": not in the map plan");
        else
        {
            // The comparison works on a copy, so the report stored below keeps its real number of
            // rings for the mission checks.
            maps::FragmentCounts held = report.counts;
            held.rings = planned->second.rings; // the plan does not count rings
            if (!(held == planned->second))
            {
                const maps::FragmentCounts& p = planned->second;
                char line[256];
                std::snprintf(line, sizeof line,
                              "%s: holds %d bridges, %d survivors, %d coins, %d enemies, %d radars, %d mines, %d fuel; "
                              "the plan says %d, %d, %d, %d, %d, %d, %d",
                              src.path.c_str(), held.bridges, held.survivors, held.coins, held.enemies, held.radars,
                              held.mines, held.fuel, p.bridges, p.survivors, p.coins, p.enemies, p.radars, p.mines,
                              p.fuel);
                problems.push_back(line);
            }
        }
        // Stored even when problems were found, so missions can still be checked against it. Of
        // two fragments with the same name the later one wins.
        reports[src.name] = report;
    }
    for (const auto& [name, counts] : plan)
        if (!reports.count(name))
            problems.push_back(std::string(argv[2]) + ": plans " + name + ", which no fragment source makes");

    std::vector<fs::path> missions;
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception, and it is then reported as having no mission files.
    for (const auto& e : fs::recursive_directory_iterator(argv[3], ec))
        if (e.is_regular_file() && e.path().extension() == ".txt")
            missions.push_back(e.path());
    // Directory order is not specified; sorting keeps the messages in the same order from run to
    // run.
    std::sort(missions.begin(), missions.end());
    if (missions.empty())
        problems.push_back(std::string(argv[3]) + ": no mission files");
    for (const fs::path& file : missions)
    {
        maps::MissionMap m;
        if (!maps::readMissionMap(file.string(), m, error))
        {
            problems.push_back(error);
            continue;
        }
        // Missions are checked against the reports, so all fragments must have been read before
        // this loop.
        maps::checkMission(m, reports, problems);
    }

    for (const std::string& p : problems)
        std::fprintf(stderr, "hf-mapcheck: %s\n", p.c_str());
    // Returning here leaves a stamp from an earlier run untouched, with its old time.
    if (!problems.empty())
        return 1;
    fs::path stamp(argv[4]);
    // A bare file name has no parent, so there is no directory to make.
    if (stamp.has_parent_path())
        fs::create_directories(stamp.parent_path(), ec);
    std::ofstream(stamp) << "checked " << reports.size() << " fragments and " << missions.size() << " missions\n";
    return 0;
}
