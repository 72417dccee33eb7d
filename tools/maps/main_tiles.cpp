// hf-tiles: draws every id of the tile set definition, once for each of its looks.
//   hf-tiles <tiles.txt> <out dir>   (writes <out dir>/<image> for every 'look <name> <image>' line, and beside
//   each PNG its texel file, which the game maps in place of decoding the PNG)
#include "Image.h"
#include "TileArt.h"
#include "TileSet.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: hf-tiles <tiles.txt> <out dir>\n");
        return 1;
    }
    maps::TileSet set;
    std::string error;
    if (!set.load(argv[1], error))
    {
        std::fprintf(stderr, "hf-tiles: %s\n", error.c_str());
        return 1;
    }
    std::string outDir = argv[2];
    if (!art::makeDirectories(outDir))
    {
        std::fprintf(stderr, "hf-tiles: cannot make %s\n", outDir.c_str());
        return 1;
    }
    for (const maps::TileSetLook& look : set.looks())
    {
        art::Image image;
        if (!maps::drawTileSet(set, look.name, image, error))
        {
            std::fprintf(stderr, "hf-tiles: %s\n", error.c_str());
            return 1;
        }
        std::string path = outDir + "/" + look.image;
        if (!art::writePng(path, image))
        {
            std::fprintf(stderr, "hf-tiles: cannot write %s\n", path.c_str());
            return 1;
        }
        const std::string texels = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0
                                       ? path.substr(0, path.size() - 4) + ".texels"
                                       : path + ".texels";
        if (!art::writeTexels(texels, image))
        {
            std::fprintf(stderr, "hf-tiles: cannot write %s\n", texels.c_str());
            return 1;
        }
    }
    return 0;
}
