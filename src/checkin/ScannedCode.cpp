#include "ScannedCode.h"
