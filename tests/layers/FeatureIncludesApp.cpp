// A feature knows nothing of the application that assembles it.
#include "LomvuApp.h"
