#include "support/TestEngine.h"
