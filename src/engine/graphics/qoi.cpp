// The QOI codec that the baked pages are written and read with, built once for the engine and the baker alike.
#define QOI_IMPLEMENTATION
#include <qoi.h>
