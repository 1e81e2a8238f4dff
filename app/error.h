// The one error report of the program: a modal box captioned "This is an error!" and standard error.
#pragma once

void showError(const char* text);
