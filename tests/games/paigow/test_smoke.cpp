#include "PaiGowTestSupport.h"
using namespace paigowtest;
TEST(Smoke, NoPair) {
    Table t;
    EXPECT_EQ(t.Low("Ac Kd 9h 7s 5c 3d 2h"), "Kd 9h");
}
