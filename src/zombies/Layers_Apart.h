#pragma once
// Makes bodies on one layer pass through bodies on others: neither stops nor pushes the other.
// Queries (rays, overlaps) still find both.
#include <initializer_list>

void Layers_Apart(const char* layer, std::initializer_list<const char*> others);
