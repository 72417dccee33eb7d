// UTF-8 decoding for labels: malformed bytes become U+FFFD, never a read past the end.
#pragma once

#include "engine/Utf8.h"
