#include "Attendance.h"
