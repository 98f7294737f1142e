#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "stage/Grade.h"

// Reads the maze text of a fixed maze: one brace group per column from x = 0, one
// digit per cell from y = 0 upwards, e.g. "{1,1,1},{1,0,1},{1,1,1}". Anything but
// digits, commas and braces, or a shape other than largura groups of altura digits,
// throws ContentError naming `file`.
Grade lerTextoLabirinto(std::string_view texto, int largura, int altura, const std::string& file);

// The longest maze text a largura x altura maze is given: twice what its digits,
// commas, braces and an enclosing pair take.
std::size_t maximoCaracteresLabirinto(int largura, int altura);
