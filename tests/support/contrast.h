// Contrast as the web's accessibility guidelines measure it, for the checks that read the game's pictures.
#pragma once

#include "platform/colors.h"

double luminance(tColor colour);     // relative luminance of the colour's red, green and blue, 0..1
double contrast(double a, double b); // ratio of two luminances, 1..21
