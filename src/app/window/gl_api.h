// OpenGL 3.3 core entry points for the window's code. Debian's libGL (glvnd)
// exports every core function, so no loader is needed on Linux.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
