/*
 * Asks the Java activity for its rating prompt through JavaBridge.
 */
#include "RatingHelper.h"

#include "ActivityClass.h"
#include "platform/JavaBridge.h"

void RatingHelper::showRateMe()
{
    platform::JavaBridge::getInstance().callStaticMethod(RatingAppActivityClassName, "showRateMe", "()V");
}
