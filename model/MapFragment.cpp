/*
 * Creates a fragment that takes over the given name.
 */
#include "MapFragment.h"

MapFragment::MapFragment(std::string name) : m_name(std::move(name)) {}
