#pragma once
// The rule sets of the home stud games the tests play.

namespace studhomerules {

constexpr int kStudHome = 10, kFiveCardStud = 15, kBaseball = 16, kHighChicago = 17, kMurder = 18, kTheBitch = 19,
              kPassTheTrash = 22;

}  // namespace studhomerules
