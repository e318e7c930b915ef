#include <gtest/gtest.h>

#include "games/stud/TableHandRanking.h"
