// Hands a share text to the app's Java activity.
#pragma once

#include <string>

/// Static calls of the activity's sharing method.
class SharingHelper
{
public:
    /// Calls the activity's static "share" "(Ljava/lang/String;)V" with `text`; a missing method leaves an
    /// error in the Java bridge's record.
    static void share(const std::string& text);
};
