// Hands the rating of the game to the app's Java activity.
#pragma once

/// Static calls of the activity's rating method.
class RatingHelper
{
public:
    /// Calls the activity's static "showRateMe" "()V"; nothing when it is missing.
    static void showRateMe();
};
