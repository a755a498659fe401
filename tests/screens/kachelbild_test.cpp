// The strategic map's tiles and minimap clicks at the device pixel ratio the test runner asks
// for: 1, 2, and the fractional 1.25 and 1.5.
#include "kachelbild_faelle.h"
