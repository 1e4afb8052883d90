#include "JudgeMatching.h"
