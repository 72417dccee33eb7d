/*
 * Adds one set of object counters into another in place. Each field is named by hand, so a new
 * counter joins the totals only with its own line, while the defaulted equality compares it at
 * once.
 */
#include "MapObjectCounts.h"

void MapObjectCounts::addTotals(const MapObjectCounts& o)
{
    bridges += o.bridges;
    survivors += o.survivors;
    aircraft += o.aircraft;
    boats += o.boats;
    helicopters += o.helicopters;
    jets += o.jets;
    tanks += o.tanks;
    submarines += o.submarines;
    airships += o.airships;
    magneticMines += o.magneticMines;
    balloonMines += o.balloonMines;
    radars += o.radars;
    jeeps += o.jeeps;
    soldiers += o.soldiers;
    rockets += o.rockets;
    rings += o.rings;
    krakens += o.krakens;
    ufos += o.ufos;
    rocks += o.rocks;
    enemies += o.enemies;
}
