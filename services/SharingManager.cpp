/*
 * Passes the text on without consulting or changing the gate.
 */
#include "SharingManager.h"

#include "SharingHelper.h"

void SharingManager::showShare(const std::string& text)
{
    SharingHelper::share(std::string(text));
}
