// The diplomacy screen's pictures and clicks at the device pixel ratio the test runner asks
// for: 1, and 2.
#include "diplomatiebild_faelle.h"
