// The title screen's art and buttons at the device pixel ratio the test runner asks for: 1,
// and 2.
#include "titelbild_faelle.h"
