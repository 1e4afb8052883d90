#include "JudgeFields.h"
