/*
 * Passes the rating request on; the gate's counters stay untouched.
 */
#include "RatingManager.h"

#include "RatingHelper.h"

void RatingManager::showRateMe()
{
    RatingHelper::showRateMe();
}
