// hf-map: compiles fragment sources into TMX tile maps beside the tile set image.
//   hf-map <tiles.txt> <out dir> <fragment.txt> ...   (writes <out dir>/<name>.tmx for each)
#include "Fragment.h"
#include "Image.h"
#include "TileSet.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    // Four arguments are the program, the tile set, the output directory and at least one
    // fragment.
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: hf-map <tiles.txt> <out dir> <fragment.txt> ...\n");
        return 1;
    }
    maps::TileSet set;
    std::string error;
    if (!set.load(argv[1], error))
    {
        std::fprintf(stderr, "hf-map: %s\n", error.c_str());
        return 1;
    }
    std::string outDir = argv[2];
    if (!art::makeDirectories(outDir))
    {
        std::fprintf(stderr, "hf-map: cannot make %s\n", outDir.c_str());
        return 1;
    }
    // The first failure ends the run, so maps already written for earlier fragments stay on disk.
    for (int i = 3; i < argc; ++i)
    {
        maps::FragmentSource src;
        maps::FragmentTiles tiles;
        std::string text;
        if (!maps::readFragment(argv[i], src, error))
        {
            std::fprintf(stderr, "hf-map: %s\n", error.c_str());
            return 1;
        }
        // The fragment chooses its look by name; the image of that look is the one passed to
        // writeTmx.
        const maps::TileSetLook* look = set.findLook(src.look);
        if (!look)
        {
            std::fprintf(stderr, "hf-map: %s: the tile set has no look '%s'\n", argv[i], src.look.c_str());
            return 1;
        }
        // The order matters: writeTmx needs the tiles that compileTiles fills in, and the || skips
        // it when compiling fails.
        if (!maps::compileTiles(set, src, tiles, error) || !maps::writeTmx(set, src, tiles, look->image, text, error))
        {
            std::fprintf(stderr, "hf-map: %s\n", error.c_str());
            return 1;
        }
        // The text goes to a temporary file first and is then renamed, so a failed write does not
        // replace an existing map. The inner block ends the stream, which closes the file before
        // the rename.
        std::string path = outDir + "/" + src.name + ".tmx", tmp = path + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary);
            out << text;
            if (!out)
            {
                std::fprintf(stderr, "hf-map: cannot write %s\n", path.c_str());
                return 1;
            }
        }
        if (std::rename(tmp.c_str(), path.c_str()) != 0)
        {
            std::fprintf(stderr, "hf-map: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
