#include "CheckInDesk.h"
