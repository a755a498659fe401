// Every screen, at the device pixel ratio the test runner asks for: 1, and 2.
#include "alleschirme_faelle.h"
