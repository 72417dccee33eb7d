// hf-tiles: draws every id of the tile set definition into one image.
//   hf-tiles <tiles.txt> <out.png>
#include "Image.h"
#include "TileArt.h"
#include "TileSet.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: hf-tiles <tiles.txt> <out.png>\n");
        return 1;
    }
    maps::TileSet set;
    std::string error;
    if (!set.load(argv[1], error))
    {
        std::fprintf(stderr, "hf-tiles: %s\n", error.c_str());
        return 1;
    }
    art::Image image;
    if (!maps::drawTileSet(set, image, error))
    {
        std::fprintf(stderr, "hf-tiles: %s\n", error.c_str());
        return 1;
    }
    if (!art::writePng(argv[2], image))
    {
        std::fprintf(stderr, "hf-tiles: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
