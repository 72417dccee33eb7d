/*
 * Sends the text to Java as the single string argument of a static method returning nothing.
 */
#include "SharingHelper.h"

#include "ActivityClass.h"
#include "platform/JavaBridge.h"

void SharingHelper::share(const std::string& text)
{
    platform::JavaBridge::getInstance().callStaticMethod(RatingAppActivityClassName, "share", "(Ljava/lang/String;)V",
                                                         {platform::JavaValue{text}}, true);
}
